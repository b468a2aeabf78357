/*
 * Keeps a canvas label over a popup that moves in the world. Enabling shows the label and joins
 * the layout found among its parents; from then on Update asks the layout to arrange, or calls
 * Place itself when there is none. Place projects the popup's position onto the canvas, Raise
 * shifts the result, and Box reports the area the label covers. Text, canvas and layout are looked
 * up once and kept.
 */
#include "game/play/PopupLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/play/PopupLayout.h"

void PopupLabel::OnEnable()
{
    Show(true);
    // Kept through OnDisable, so a popup reused from the pool rejoins the same layout without
    // another search.
    if (label && !layout_) layout_ = label->gameObject()->GetComponentInParent<PopupLayout>();
    if (layout_)
        layout_->Add(this);
    else
        Place();
}

void PopupLabel::OnDisable()
{
    Show(false);
    if (layout_) layout_->Remove(this);
}

void PopupLabel::OnDestroy()
{
    if (layout_) layout_->Remove(this);
    layout_ = nullptr;
    // The label sits on the popup canvas, not under this object, so it has to be destroyed
    // explicitly.
    if (label) engine::Object::Destroy(label->gameObject());
    label = nullptr;
}

void PopupLabel::Update()
{
    if (layout_)
        layout_->Arrange();
    else
        Place();
}

void PopupLabel::Show(bool on)
{
    if (label) label->gameObject()->SetActive(on);
}

// Without a text component found yet, a label counts as showing, since there is no alpha to judge
// by.
bool PopupLabel::Showing() const { return label && (!text_ || text_->color().a > 0.f); }

void PopupLabel::Place()
{
    engine::Camera* camera = engine::Camera::main();
    if (!label || !camera) return;
    // Must precede Showing, which reads the alpha through text_.
    if (!text_) text_ = label->gameObject()->GetComponent<engine::Text>();
    // A popup that has faded out only waits to go back to its pool: nothing to place.
    if (!Showing()) return;
    if (!canvas_) canvas_ = label->gameObject()->GetComponentInParent<engine::Canvas>();
    const float canvasScale = canvas_ ? canvas_->scaleFactor() : 1.f;
    const engine::Vector3 onScreen = camera->WorldToScreenPoint(transform()->position());
    // Converts screen pixels to canvas units: x = 600 at a scale factor of 2 becomes 300.
    label->SetAnchoredPosition(engine::Vector2{onScreen.x, onScreen.y} / canvasScale);
    label->transform()->SetLocalScale(transform()->localScale());
}

void PopupLabel::Raise(float units)
{
    // Adds to the present position, so repeated calls accumulate until Place sets it afresh.
    if (label && units != 0.f) label->SetAnchoredPosition(label->anchoredPosition() + engine::Vector2{0.f, units});
}

engine::Vector2 PopupLabel::WordSize()
{
    if (!text_) return {};
    // Measured again only when the string differs; a change of font, outline or halo under the
    // same word keeps the old size.
    if (measured_ != text_->text()) {
        measured_ = text_->text();
        // The word as drawn: the glyphs, their rim and the halo beyond it on every side.
        float rims = 0.f;
        if (const auto* outline = label->gameObject()->GetComponent<engine::Outline>())
            rims += std::max(std::fabs(outline->effectDistance().x), std::fabs(outline->effectDistance().y));
        if (const auto* halo = label->gameObject()->GetComponent<engine::Shadow>()) rims += halo->width();
        // Doubled because the rims lie on both sides: an outline of 2 and a halo of 3 turn 100 by
        // 30 into 110 by 40.
        wordSize_ = text_->preferredSize() + engine::Vector2{rims, rims} * 2.f;
    }
    return wordSize_;
}

engine::Rect PopupLabel::Box()
{
    if (!label) return {};
    if (!text_) text_ = label->gameObject()->GetComponent<engine::Text>();
    const auto corners = label->canvasCorners();
    // Opposite corners average to the center. The box is built around it from the word's size, as
    // the label's own rectangle may be larger or smaller than the word.
    const engine::Vector2 middle = (corners[0] + corners[2]) * 0.5f;
    const engine::Vector3 scale = label->transform()->localScale();
    const engine::Vector2 word = WordSize();
    // Absolute values keep the size positive when the label is mirrored by a negative scale.
    const engine::Vector2 size{word.x * std::fabs(scale.x), word.y * std::fabs(scale.y)};
    float x0 = middle.x - size.x * 0.5f, x1 = middle.x + size.x * 0.5f;
    float y0 = middle.y - size.y * 0.5f, y1 = middle.y + size.y * 0.5f;
    // Whatever else the label shows (the coin) counts too.
    if (partsVersion_ != label->gameObject()->treeVersion()) {
        parts_ = label->gameObject()->GetComponentsInChildren<engine::RectTransform>(false);
        // The label's own rectangle is taken out, or it would stretch the box beyond the word.
        std::erase(parts_, label);
        partsVersion_ = label->gameObject()->treeVersion();
    }
    for (auto* part : parts_) {
        // Grows the box to cover each part's corners, whichever way the part is turned.
        for (engine::Vector2 c : part->canvasCorners()) {
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
