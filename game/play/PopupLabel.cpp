#include "game/play/PopupLabel.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

void PopupLabel::OnEnable()
{
    Show(true);
    Place();
}

void PopupLabel::OnDisable() { Show(false); }

void PopupLabel::OnDestroy()
{
    if (label) engine::Object::Destroy(label->gameObject());
    label = nullptr;
}

void PopupLabel::Show(bool on)
{
    if (label) label->gameObject()->SetActive(on);
}

void PopupLabel::Place()
{
    engine::Camera* camera = engine::Camera::main();
    if (!label || !camera) return;
    if (!text_) text_ = label->gameObject()->GetComponent<engine::Graphic>();
    // A popup that has faded out only waits to go back to its pool: nothing to place.
    if (text_ && text_->color().a <= 0.f) return;
    if (!canvas_) canvas_ = label->gameObject()->GetComponentInParent<engine::Canvas>();
    const float canvasScale = canvas_ ? canvas_->scaleFactor() : 1.f;
    const engine::Vector3 onScreen = camera->WorldToScreenPoint(transform()->position());
    label->SetAnchoredPosition(engine::Vector2{onScreen.x, onScreen.y} / canvasScale);
    label->transform()->SetLocalScale(transform()->localScale());
}
