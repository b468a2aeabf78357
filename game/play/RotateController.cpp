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

void RotateController::OnEnable() { _renderersKept = false; }

void RotateController::OnDisable() { _seen = false; }

bool RotateController::AnyRendererVisible()
{
    const uint64_t version = gameObject()->treeVersion();
    if (!_renderersKept || _renderersVersion != version) {
        _renderers = gameObject()->GetComponentsInChildren<engine::Renderer>();
        _renderersVersion = version;
        _renderersKept = true;
    }
    for (const engine::Renderer* r : _renderers) {
        if (r->isVisible()) return true;
    }
    return false;
}

void RotateController::OnBecameVisible()
{
    if (_seen) return;  // only the first time it comes into view
    _seen = true;
    _startPositionY = transform()->position().y;
    const engine::Vector3 e = transform()->eulerAngles();
    _newRotate = {e.x, e.y};
}

void RotateController::Update()
{
    // The model is usually a child of the entity, so its renderer's view callbacks stay there: look at it.
    if (!_seen && AnyRendererVisible()) OnBecameVisible();
    if (!_seen) return;
    if (baseEntity != nullptr && baseEntity->iTouchedTower && !baseEntity->iOnTower) return;
    const float span = _startPositionY - endPositionY;
    // Seen right at the end height: nothing to level over, so it shows the final tilt.
    const float share = std::fabs(span) > GP::floatZero ? (transform()->position().y - endPositionY) / span : 0.f;
    _newRotate.x = endRotate + diffRotate * share;
    transform()->SetEulerAngles({_newRotate.x, _newRotate.y, 0.f});
}
