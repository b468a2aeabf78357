#pragma once
#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A fresh headless engine per test, ticking at a fixed frame time,
// with every log line captured.
// The test reads `logs` on its own thread while services log on theirs: their lines wait aside
// and join `logs` at each frame and at each Logged(), so no line is added while a test looks.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = std::make_unique<engine::Engine>();
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::SetCapture(
            [this, test = std::this_thread::get_id()](engine::LogLevel level, const std::string& line) {
                if (std::this_thread::get_id() == test) {
                    logs.push_back({level, line});
                    return;
                }
                std::lock_guard<std::mutex> lock(otherThreadsLock_);
                otherThreadsLines_.push_back({level, line});
            });
    }
    void TearDown() override
    {
        engine.reset();
        engine::Debug::SetCapture(nullptr);
        engine::Debug::SetEchoToStderr(true);
    }
    void Frames(int n, float dt = 1.f / 60.f)
    {
        for (int i = 0; i < n; ++i) Tick(dt);
    }
    // Runs frames until `done` or the limit; returns whether it became true.
    template <typename F> bool RunUntil(F done, int maxFrames = 100000, float dt = 1.f / 60.f)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Tick(dt);
        }
        return done();
    }
    // For what other threads do (transfers, decoding): frames until `done`, bounded in
    // seconds, since those take wall time however fast the frames go (a release build runs
    // 100,000 frames before a 0.2 s stall time-out, a busy machine's decoder falls behind).
    template <typename F> bool RunUntilInTime(F done, std::chrono::seconds limit = kThreadWorkLimit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Tick(1.f / 60.f);
            std::this_thread::yield();
        }
        return done();
    }
    static constexpr auto kThreadWorkLimit = std::chrono::seconds(30);
    bool Logged(const std::string& part) const
    {
        TakeOtherThreadsLines();
        for (auto& l : logs)
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    // Moves what other threads logged since the last look to the end of `logs`.
    void TakeOtherThreadsLines() const
    {
        std::lock_guard<std::mutex> lock(otherThreadsLock_);
        for (Line& l : otherThreadsLines_) logs.push_back(std::move(l));
        otherThreadsLines_.clear();
    }
    std::unique_ptr<engine::Engine> engine;
    mutable std::vector<Line> logs; // grows in const looks: see TakeOtherThreadsLines

private:
    void Tick(float dt)
    {
        TakeOtherThreadsLines();
        engine->Tick(dt);
        TakeOtherThreadsLines();
    }
    mutable std::mutex otherThreadsLock_;
    mutable std::vector<Line> otherThreadsLines_;
};
