#include "game/play/RotateController.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "game/core/GP.h"
#include "game/entities/BaseEntity.h"

void RotateController::Awake()
{
    if (baseEntity == nullptr) baseEntity = gameObject()->GetComponent<BaseEntity>();
}

void RotateController::OnEnable() { renderersKept_ = false; }

void RotateController::OnDisable() { seen_ = false; }

bool RotateController::AnyRendererVisible()
{
    const uint64_t version = gameObject()->treeVersion();
    if (!renderersKept_ || renderersVersion_ != version) {
        renderers_ = gameObject()->GetComponentsInChildren<engine::Renderer>();
        renderersVersion_ = version;
        renderersKept_ = true;
    }
    for (const engine::Renderer* r : renderers_) {
        if (r->isVisible()) return true;
    }
    return false;
}

void RotateController::OnBecameVisible()
{
    if (seen_) return; // only the first time it comes into view
    seen_ = true;
    startPositionY_ = transform()->position().y;
    const engine::Vector3 e = transform()->eulerAngles();
    newRotate_ = {e.x, e.y};
    aboutUp_ = engine::Quaternion::AngleAxis(newRotate_.y, engine::Vector3::up());
}

void RotateController::Update()
{
    // The model is usually a child of the entity, so its renderer's view callbacks stay there: look at it.
    if (!seen_ && AnyRendererVisible()) OnBecameVisible();
    if (!seen_) return;
    if (baseEntity != nullptr && baseEntity->iTouchedTower && !baseEntity->iOnTower) return;
    const float span = startPositionY_ - endPositionY;
    // Seen right at the end height: nothing to level over, so it shows the final tilt.
    const float share = std::fabs(span) > GP::floatZero ? (transform()->position().y - endPositionY) / span : 0.f;
    newRotate_.x = endRotate + diffRotate * share;
    // The rotation of the angles (x, y, 0), in the order Euler angles apply, with the parts that
    // stay (the turn about up, no roll) kept: the same values to the bit.
    static const engine::Quaternion noRoll = engine::Quaternion::AngleAxis(0.f, engine::Vector3::forward());
    const engine::Quaternion tip = engine::Quaternion::AngleAxis(newRotate_.x, engine::Vector3::right());
    transform()->SetRotation(aboutUp_ * tip * noRoll);
}
