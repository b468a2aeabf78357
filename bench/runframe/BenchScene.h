#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

// A headless engine with the main scene loaded and its song list read, playing from a data
// folder of its own in which the asked song is already on the device (no download).
class BenchScene {
public:
    static constexpr float kFrameSeconds = 1.f / 60.f;

    explicit BenchScene(const std::string& song, uint64_t seed = 1);
    ~BenchScene();
    BenchScene(const BenchScene&) = delete;
    BenchScene& operator=(const BenchScene&) = delete;

    engine::Engine& engine() { return *engine_; }
    void Tick(int frames = 1);
    // Ticks until `done` holds, at most `seconds` of game time; false when it never did.
    template <class Pred> bool TickUntil(Pred done, float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds / kFrameSeconds); ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }

private:
    void PlaceSong(const std::string& song) const;

    std::filesystem::path data_;
    std::unique_ptr<engine::Engine> engine_;
};
