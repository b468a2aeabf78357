#pragma once

namespace engine {

// A scene loading in the background. It stops at 0.9 until activation is allowed.
class AsyncOperation {
public:
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    bool allowSceneActivation = true;

    // Engine side.
    void SetProgress(float p) { m_progress = p; }
    void MarkDone()
    {
        m_progress = 1.f;
        m_done = true;
    }

private:
    float m_progress = 0.f;
    bool m_done = false;
};

} // namespace engine
