#pragma once
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Animator;
}

// Stops the animation of an object that is off screen (after a short delay) and starts it again
// when the object comes back into view.
class AnimatorVisibleOff : public engine::MonoBehaviour {
public:
    float TimeDelay = 0.2f;

    void Start() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    engine::Animator* cache_ = nullptr;
};
