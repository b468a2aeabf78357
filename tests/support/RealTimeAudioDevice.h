#pragma once
#include "engine/audio/AudioLoader.h"
#include "engine/audio/HeadlessAudioDevice.h"

#include <future>
#include <memory>

namespace zs_test {

// The simulated clock, but an output that says it plays in real time, as the desktop's does:
// clip loads then run in the background instead of being finished when handed back.
class RealTimeAudioDevice : public engine::HeadlessAudioDevice {
public:
    bool realTime() const override { return true; }
};

// Holds the loader's thread until Release(), so a test can show the frames go on while
// a decode cannot end (made once the output is real-time, or it would wait for itself). Drain() waits, without sleeping, until every load queued before it is over.
class HeldLoader {
public:
    HeldLoader()
        : gate_(release_.get_future().share()),
          held_(engine::AudioLoader::Start("held", [gate = gate_](std::string* error) {
              gate.wait();
              *error = "held";
              return engine::AudioClipPtr();
          }))
    { }
    ~HeldLoader()
    {
        if (!released_) Release();
    }
    void Release()
    {
        released_ = true;
        release_.set_value();
    }
    static void Drain()
    {
        engine::AudioLoader::Start("drain", [](std::string*) { return engine::AudioClipPtr(); })->Wait();
    }

private:
    std::promise<void> release_;
    std::shared_future<void> gate_;
    engine::ClipLoadPtr held_;
    bool released_ = false;
};

} // namespace zs_test
