#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace engine {

// Plays a procedural animation: each frame while enabled, `clip` gets the object and the
// animation's own time (scaled by `speed`). Disabling it freezes the pose where it is.
class Animator : public Component {
public:
    using Clip = std::function<void(GameObject&, float time)>;

    void SetClip(Clip clip) { clip_ = std::move(clip); }
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    float time() const { return time_; }
    void SetTime(float t) { time_ = t; }

    void Update() override;

private:
    Clip clip_;
    float speed_ = 1.f;
    float time_ = 0.f;
};

} // namespace engine
