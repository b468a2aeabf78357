#pragma once
#include "engine/scene/MonoBehaviour.h"

// The canvas on this object draws with the main camera.
class SetCameraToCanvas : public engine::MonoBehaviour {
public:
    void Start() override;
};
