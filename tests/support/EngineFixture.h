#pragma once
#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// A fresh headless engine per test, ticking at a fixed frame time,
// with every log line captured.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = std::make_unique<engine::Engine>();
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::SetCapture([this](engine::LogLevel level, const std::string& line) {
            logs.push_back({level, line});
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
        for (int i = 0; i < n; ++i) engine->Tick(dt);
    }
    // Runs frames until `done` or the limit; returns whether it became true.
    template <typename F> bool RunUntil(F done, int maxFrames = 100000, float dt = 1.f / 60.f)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine->Tick(dt);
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
            engine->Tick(1.f / 60.f);
            std::this_thread::yield();
        }
        return done();
    }
    static constexpr auto kThreadWorkLimit = std::chrono::seconds(30);
    bool Logged(const std::string& part) const
    {
        for (auto& l : logs)
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::unique_ptr<engine::Engine> engine;
    std::vector<Line> logs;
};
