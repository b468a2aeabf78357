/*
 * Collects one RecordedFrame per rendered frame and packs them into a RunRecording. Pauses and
 * shown loads gather in lists as they happen, and EndFrame, hooked to the render phase, moves them
 * into the frame together with the time, clock, screen, input and check. The constructor switches
 * on clock holding, input keeping and load gating.
 */
#include "game/replay/RunRecorder.h"
#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLoader.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

RunRecorder::RunRecorder(engine::Engine& engine) : engine_(engine), device_(engine::AudioListener::device())
{
    // Holding starts before the first reading, so startClock_ is a held one; without a reading it
    // is a default ClockReading.
    device_->HoldClockEachFrame();
    startClock_ = device_->heldClock().value_or(engine::AudioDevice::ClockReading{});
    startWidth_ = engine::Screen::width();
    startHeight_ = engine::Screen::height();
    engine::Input::KeepApplied(true);
    engine_.onApplicationPause.Add(this, &RunRecorder::OnPause);
    hook_ = engine_.AddFrameHook(engine::FramePhase::Render, [this](float) { EndFrame(); });
    // Headless, a load is over before it is handed back: nothing to gate.
    gatedLoads_ = device_->realTime();
    engine::AudioLoader::GateLoads(gatedLoads_);
    if (gatedLoads_) loadsHook_ = engine_.AddFrameHook(engine::FramePhase::Input, [this](float) { ShowLoads(); });
}

void RunRecorder::ShowLoads()
{
    for (int load : engine::AudioLoader::ShowFinished()) loads_.push_back(load);
}

RunRecorder::~RunRecorder()
{
    engine_.RemoveFrameHook(hook_);
    if (loadsHook_) engine_.RemoveFrameHook(loadsHook_);
    engine::AudioLoader::GateLoads(false);
    // Gating goes off first, then loads that finished but were not yet shown are let through, so
    // none stays hidden.
    engine::AudioLoader::ShowFinished();
    engine_.onApplicationPause.Remove(this, &RunRecorder::OnPause);
    engine::Input::KeepApplied(false);
}

void RunRecorder::EndFrame()
{
    RecordedFrame f;
    f.dt = engine::Time::givenDeltaTime();
    f.realtime = engine::Time::realtimeAsDouble();
    f.clock = device_->heldClock().value_or(engine::AudioDevice::ClockReading{});
    f.width = engine::Screen::width();
    f.height = engine::Screen::height();
    f.input = engine::Input::TakeApplied();
    // The swap hands the list over and leaves an empty one for the next frame, so a pause is
    // recorded once.
    f.pauses.swap(pauses_);
    f.loads.swap(loads_);
    f.quit = engine_.quitRequested();
    f.check = RunCheck::Take();
    frames_.push_back(std::move(f));
}

RunRecording RunRecorder::Finish(nlohmann::ordered_json header, nlohmann::ordered_json report) const
{
    RunRecording r;
    r.header = std::move(header);
    r.header["screen"] = {startWidth_, startHeight_};
    r.header["clock"] = {startClock_.heard, startClock_.head};
    r.header["gated_loads"] = gatedLoads_;
    r.header["checks"] = true;
    r.frames = frames_;
    // Set on the copy, so the recorder's own frames stay as they were and Finish can be called
    // again.
    if (!r.frames.empty() && engine_.quitRequested()) r.frames.back().quit = true;
    r.report = std::move(report);
    return r;
}
