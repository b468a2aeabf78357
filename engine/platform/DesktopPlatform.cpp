/*
 * Opens the window, renderer, input and sound, and drives the engine frame by frame. Open builds
 * the parts in the order they depend on each other and hooks them in: the input driver polls SDL
 * and the render system calls Parts::Draw. RunFrame ticks the engine and spends what is left of
 * the period on queued uploads, heap trimming and sleep. Window events come back through the
 * handlers to change the screen size or the pace. The destructor takes the hooks out before the
 * parts behind them go.
 */
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/ControllerRumble.h"
#include "engine/sdk/Haptics.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/input/InputDriver.h"
#include "engine/log/Debug.h"
#include "engine/platform/DisplayPace.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/HeapTuning.h"
#include "engine/platform/SdlInputBackend.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Screen.h"
#include "engine/storage/Application.h"
#include "engine/ui/UiDrawer.h"

namespace engine {
namespace {
// The idle time a frame must have left to put another queued picture on the GPU, in seconds: the
// largest (a backdrop, with its smaller copies) takes about two milliseconds.
constexpr double kUploadRoom = 0.004;

double Now()
{
    // Both counts become doubles before the division; dividing integers would lose the fraction of
    // a second.
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}
} // namespace

// Members are destroyed in reverse order, so input and the drawers go before the renderer and
// window they were built with.
struct DesktopPlatform::Parts {
    Engine& engine;
    DesktopOptions options;
    std::unique_ptr<Window> window;
    GlRenderer renderer;
    std::unique_ptr<SceneDrawer> scene;
    std::unique_ptr<UiDrawer> ui;
    std::unique_ptr<SdlInputBackend> input;
    std::unique_ptr<InputDriver> inputDriver;
    std::unique_ptr<RenderSystem> renderSystem;
    FramePacer pacer;
    int framesPerSecond = 0; // chosen when the window opens
    std::vector<double> work;
    double gaveBackAt = 0.0; // when the heap's free pages last went back to the system
    explicit Parts(Engine& e) : engine(e) { }

    void FollowWindowSize()
    {
        // Drawable pixels rather than window units; the two differ on high-density displays.
        const glm::ivec2 px = window->drawableSize();
        Screen::SetSize(px.x, px.y);
    }
    void DrawFrame(const Window* into)
    {
        renderer.BeginFrame({Screen::width(), Screen::height()}, into);
        scene->DrawCameras();
        ui->DrawCanvases();
    }
    void Draw()
    {
        DrawFrame(window.get());
        renderer.EndFrame(window.get());
        if (options.finishFrames) renderer.Finish();
    }
    void FollowDisplayPace()
    {
        const int refresh = DisplayPace::RefreshRate(window->handle());
        const int rate = DisplayPace::Choose(options.framesPerSecond, refresh);
        // The pacer is replaced only when the rate changes, because a new one loses the cadence:
        // its SleepAfterFrame returns 0 until the next BeginFrame. The first call always passes,
        // as framesPerSecond starts at 0 and Choose never returns that.
        if (rate == framesPerSecond) return;
        framesPerSecond = rate;
        pacer = FramePacer(framesPerSecond);
        if (options.framesPerSecond > 0) return;
        Debug::Log("Window: " + std::to_string(framesPerSecond) + " frames a second, " +
                   (refresh > 0 ? "the display's refresh rate" : "the display gives no refresh rate"));
    }
    void OpenSound()
    {
        std::string why;
        if (!AudioListener::Use(std::make_shared<SdlAudioDevice>(), &why)) {
            Debug::LogWarning("Audio: no sound device (" + why + "), playing without sound");
        }
    }
};

DesktopPlatform::DesktopPlatform(Engine& engine) : parts_(std::make_unique<Parts>(engine)) { }

// Also runs when Open gives up early, with some parts still null. The background handler holds the
// raw window handle, so it is cleared before parts_ destroys the window.
DesktopPlatform::~DesktopPlatform()
{
    LocalHaptics::SetRumble(nullptr);
    parts_->renderSystem.reset();
    parts_->inputDriver.reset();
    if (parts_->options.sound) AudioListener::Shutdown();
    Application::SetBackgroundHandler(nullptr);
    Screen::Reset();
}

std::unique_ptr<DesktopPlatform> DesktopPlatform::Open(Engine& engine, const DesktopOptions& options,
                                                       std::string* error)
{
    HeapTuning::KeepLargeBlocksApart();
    std::unique_ptr<DesktopPlatform> platform(new DesktopPlatform(engine));
    Parts& p = *platform->parts_;
    p.options = options;
    p.window = Window::Open(options.window, error);
    // Returning here destroys the partly built platform. The options are stored before this point
    // because the destructor reads them.
    if (!p.window || !p.renderer.Init(error, options.multisamples)) return nullptr;
    p.FollowDisplayPace();
    p.FollowWindowSize();
    p.scene = std::make_unique<SceneDrawer>(p.renderer);
    p.ui = std::make_unique<UiDrawer>(p.renderer);
    SdlInputBackend::Handlers handlers;
    handlers.quit = [&engine] { engine.RequestQuit(); };
    // Capturing `p` by reference works because Parts lives on the heap and stays put when the
    // platform pointer is returned.
    handlers.resized = [&p] { p.FollowWindowSize(); };
    handlers.displayChanged = [&p] { p.FollowDisplayPace(); };
    handlers.paused = [&engine](bool paused) { engine.SendApplicationPause(paused); };
    p.input = std::make_unique<SdlInputBackend>(*p.window, handlers);
    p.inputDriver = std::make_unique<InputDriver>(engine, [&p] { p.input->Poll(); });
    p.renderSystem = std::make_unique<RenderSystem>(engine, [&p] { p.Draw(); });
    SDL_Window* handle = p.window->handle();
    Application::SetBackgroundHandler([handle] { SDL_MinimizeWindow(handle); });
    // With a fixed step the engine is not given the wall clock, so a run does not depend on the
    // machine's speed through it.
    if (!options.fixedStep) engine.SetRealtimeSource(Now);
    if (options.sound) p.OpenSound();
    LocalHaptics::SetRumble(&ControllerRumble::Play);
    return platform;
}

int DesktopPlatform::Run(int frames)
{
    int ran = 0;
    // Quit is tested between frames, so a frame in which it is requested still finishes and is
    // counted.
    while ((frames <= 0 || ran < frames) && !parts_->engine.quitRequested()) {
        RunFrame();
        ++ran;
    }
    return ran;
}

float DesktopPlatform::RunFrame()
{
    Parts& p = *parts_;
    const double start = Now();
    // Must come before lastFrameTime is read: it measures from the previous frame's start to this
    // one. The first frame has no predecessor and gets one period, 1/60 s at 60 frames a second.
    p.pacer.BeginFrame(start);
    const float dt =
        p.options.fixedStep ? static_cast<float>(p.pacer.period()) : static_cast<float>(p.pacer.lastFrameTime());
    p.engine.Tick(dt);
    const double done = Now();
    // Measured before uploads, trimming and sleep, so none of them count as work.
    p.work.push_back(done - start);
    if (!p.options.fixedStep) {
        double sleep = p.pacer.SleepAfterFrame(done);
        // Pictures queued for the GPU go up in the idle time, as many as it holds.
        while (sleep > kUploadRoom && p.renderer.UploadQueued()) sleep = p.pacer.SleepAfterFrame(Now());
        // The remaining time is worked out anew after each job. At 60 frames a second, a frame
        // done after 8 ms has about 8.7 ms left; uploads continue while more than 4 ms remain, and
        // trimming needs more than 3 ms.
        if (sleep > HeapTuning::kGiveBackRoom && done - p.gaveBackAt >= HeapTuning::kGiveBackEverySeconds) {
            HeapTuning::GiveBackFree();
            p.gaveBackAt = done;
            sleep = p.pacer.SleepAfterFrame(Now());
        }
        // The cast drops part of a millisecond, so 8.7 ms sleeps 8; the pacer's cadence evens out
        // the early start.
        if (sleep > 0.0) SDL_Delay(static_cast<Uint32>(sleep * 1000.0));
    }
    return dt;
}

Bitmap DesktopPlatform::Capture()
{
    // The window's own picture is gone once shown: draw the same state once more off-screen.
    parts_->DrawFrame(nullptr);
    parts_->renderer.EndFrame(nullptr);
    return parts_->renderer.ReadFrame();
}

bool DesktopPlatform::SaveScreenshot(const std::string& path, std::string* error)
{
    return PngFile::Save(Capture(), path, error);
}

int DesktopPlatform::framesPerSecond() const { return parts_->framesPerSecond; }
Window& DesktopPlatform::window() { return *parts_->window; }
GlRenderer& DesktopPlatform::renderer() { return parts_->renderer; }
const std::vector<double>& DesktopPlatform::frameWorkSeconds() const { return parts_->work; }

} // namespace engine
