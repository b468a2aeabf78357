#pragma once
#include "engine/scene/Component.h"

// Moves its object sideways to where touch 0 is, at the depth of the play plane.
class PlateFollower : public engine::Component {
public:
    float depth = 550.f;
    float limit = 200.f;
    void Update() override;
};
