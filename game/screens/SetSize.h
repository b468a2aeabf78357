#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Vector3.h"

namespace engine {
class Transform;
}

// Sizes the backdrop to the main camera's field of view at start, so it fills the view on any
// screen: the reference scale is brought to the reference height, grows with the field of view
// against 44 degrees and by a tenth beyond it; x follows y so the picture keeps its proportions.
class SetSize : public engine::MonoBehaviour {
public:
    engine::Transform* transformBackground = nullptr;
    engine::Vector3 referenceScale{1800.f, 2208.f, 1.f};
    float referenceHeight = 44.f;
    static constexpr float kReferenceFieldOfView = 44.f;

    static engine::Vector3 ScaleFor(float fieldOfView, engine::Vector3 referenceScale, float referenceHeight);
    void Start() override;
};
