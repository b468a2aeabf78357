#pragma once
#include "engine/scene/MonoBehaviour.h"

// Keeps a panel clear of a screen's cut-out: on a screen whose safe area does not start at
// its corner, the panel moves by the given offsets and its edges take the given heights.
class MobileSafeArea : public engine::MonoBehaviour {
public:
    float SaveAreaHorizontal = 0.f;
    float SaveAreaVetical = 0.f;
    float SizeOffsetTop = 0.f;
    float SizeOffsetBottom = 0.f;

    void Start() override;
};
