#pragma once
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "game/replay/RunCheck.h"
#include <vector>

// What one frame of a recorded run depended on: its time step and real time, the sound
// device's clocks as the game read them, the screen, and what the player did.
struct RecordedFrame {
    float dt = 0.f;
    double realtime = 0.0;
    engine::AudioDevice::ClockReading clock;
    int width = 0;
    int height = 0;
    std::vector<engine::Input::Raw> input;
    std::vector<bool> pauses; // the game sent to the background (true) or back (false)
    std::vector<int> loads; // the song loads seen finished from this frame on (by number)
    bool quit = false; // the window was closed or a signal came: the run ends after this frame
    RunCheck check; // where the frame ended up
};
