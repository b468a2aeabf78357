/*
 * Drives the engine from a recording in place of window, clock and player. Each Step moves to the
 * next frame and ticks the engine, which during that tick calls back for input, real time, audio
 * clock and, where recorded, the end-of-frame check. These callbacks all read the same current
 * frame, so next_ must advance before the tick.
 */
#include "game/replay/ReplayFeed.h"
#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLoader.h"
#include "engine/render/Screen.h"

ReplayFeed::ReplayFeed(engine::Engine& engine, const RunRecording& recording)
    : engine_(engine), recording_(recording), startClock_(recording.startClock())
{
    engine::Screen::SetSize(recording.startWidth(), recording.startHeight());
    driver_ = std::make_unique<engine::InputDriver>(engine, [this] { FeedInput(); });
    engine::Input::CloseQueue(true);
    // A header without this member gives null, which counts as off.
    const auto& gated = recording.header.contains("gated_loads") ? recording.header["gated_loads"] : nullptr;
    engine::AudioLoader::GateLoads(gated.is_boolean() && gated.get<bool>());
    engine_.SetRealtimeSource([this] { return current() ? current()->realtime : 0.0; });
    engine::AudioListener::device()->HoldClockEachFrame([this] { return current() ? current()->clock : startClock_; });
    const auto& checks = recording.header.contains("checks") ? recording.header["checks"] : nullptr;
    // Without recorded checks the frames hold nothing to compare with, so no hook is added.
    if (checks.is_boolean() && checks.get<bool>())
        checkHook_ = engine_.AddFrameHook(engine::FramePhase::Render, [this](float) { CheckFrame(); });
}

ReplayFeed::~ReplayFeed()
{
    if (checkHook_) engine_.RemoveFrameHook(checkHook_);
    engine::Input::CloseQueue(false);
    engine::AudioLoader::GateLoads(false);
    // The source captures this object and must not outlive it.
    engine_.SetRealtimeSource({});
}

float ReplayFeed::Step()
{
    // Past the last frame nothing is ticked; a quit is requested and 0 returned.
    if (next_ >= recording_.frames.size()) {
        ranOut_ = true;
        engine_.RequestQuit();
        return 0.f;
    }
    ++next_;
    const float dt = current()->dt;
    engine_.Tick(dt);
    return dt;
}

// The window's input step: its size, the pauses and quits its events brought, then its input.
void ReplayFeed::FeedInput()
{
    const RecordedFrame* f = current();
    if (!f) return;
    if (f->width != engine::Screen::width() || f->height != engine::Screen::height())
        engine::Screen::SetSize(f->width, f->height);
    for (bool paused : f->pauses) engine_.SendApplicationPause(paused);
    // Finished loads are shown before the input is queued.
    for (int load : f->loads) engine::AudioLoader::Show(load);
    for (const engine::Input::Raw& raw : f->input) engine::Input::QueueRaw(raw);
    if (f->quit) engine_.RequestQuit();
}

// At each frame's end, as the recorder took it: the first frame that went elsewhere is kept.
void ReplayFeed::CheckFrame()
{
    const RecordedFrame* f = current();
    // Later differences usually follow from the first, so only that one is kept.
    if (!f || leftAt_) return;
    const RunCheck now = RunCheck::Take();
    if (now == f->check) return;
    // next_ has already advanced, so the first frame counts as 1 and 0 can mean no difference.
    leftAt_ = next_;
    recordedCheck_ = f->check;
    replayedCheck_ = now;
}
