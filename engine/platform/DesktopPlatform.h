#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Window.h"

namespace engine {

class Engine;
class GlRenderer;

struct DesktopOptions {
    WindowOptions window;
    // 0: the refresh rate of the window's display (60 when it is not known; see DisplayPace).
    int framesPerSecond = 60;
    // Fixed frame time instead of the measured one, and no sleeping (screenshots, benchmarks).
    bool fixedStep = false;
    // Samples per pixel of the frame target; -1 lets the renderer choose (GlRenderer::kAutoSamples).
    int multisamples = -1;
    bool sound = true;
    // Wait for the GPU at the end of each frame, so frame times include the drawing itself.
    bool finishFrames = false;
};

// The desktop game: the window, the renderer, SDL input and the sound device, hooked into the
// engine's frame. Run() paces frames at the target rate with vsync off, sleeping the remainder.
class DesktopPlatform {
public:
    // Null with `error` filled when there is no window or OpenGL 3.3. A missing sound device only
    // logs a line: the game then plays silently.
    static std::unique_ptr<DesktopPlatform> Open(Engine& engine, const DesktopOptions& options, std::string* error);
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    // Runs frames until the window closes, the engine asks to quit or `frames` ran (0: no limit).
    // Returns the number of frames run.
    int Run(int frames = 0);
    // One frame at the window's pace: the measured frame time is simulated and the rest of
    // the period slept (with a fixed step: the fixed time, no sleep). Returns the time simulated.
    float RunFrame();
    // The picture the window shows now (the current state drawn once more, without a frame passing).
    Bitmap Capture();
    // Writes that picture as PNG.
    bool SaveScreenshot(const std::string& path, std::string* error);

    // The pace the frames run at: the options' rate, or the display's when that was 0.
    int framesPerSecond() const;
    Window& window();
    GlRenderer& renderer();
    // Seconds of work (update and draw, no sleeping) of each frame run so far.
    const std::vector<double>& frameWorkSeconds() const;

private:
    struct Parts;
    explicit DesktopPlatform(Engine& engine);
    std::unique_ptr<Parts> parts_;
};

} // namespace engine
