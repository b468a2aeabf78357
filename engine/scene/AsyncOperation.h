#pragma once

namespace engine {

// A scene loading in the background. It stops at 0.9 until activation is allowed.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

    // Engine side.
    void SetProgress(float p) { progress_ = p; }
    void MarkDone()
    {
        progress_ = 1.f;
        done_ = true;
    }

private:
    float progress_ = 0.f;
    bool done_ = false;
};

} // namespace engine
