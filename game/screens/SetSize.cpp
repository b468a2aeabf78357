#include "game/screens/SetSize.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

engine::Vector3 SetSize::ScaleFor(float fieldOfView, engine::Vector3 referenceScale, float referenceHeight)
{
    // To the reference height, then by the field of view against the reference one, then a tenth larger.
    const engine::Vector3 s =
        referenceScale * (referenceHeight / referenceScale.y) * (fieldOfView / kReferenceFieldOfView) * 1.1f;
    return {s.y, s.y, s.z};
}

void SetSize::Start()
{
    engine::Camera* camera = engine::Camera::main();
    if (!transformBackground || !camera) return;
    transformBackground->SetLocalScale(ScaleFor(camera->fieldOfView(), referenceScale, referenceHeight));
}
