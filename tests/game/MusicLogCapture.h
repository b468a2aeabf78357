/*
 * Routes engine log lines into two parallel vectors while the object lives: entry i of levels is
 * the level of entry i of lines.
 */
#pragma once

#include "engine/log/Debug.h"

#include <string>
#include <vector>

// Collects what the engine log receives while a test runs, without echoing it.
class MusicLogCapture {
public:
    MusicLogCapture()
    {
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::SetCapture([this](engine::LogLevel level, const std::string& line) {
            lines.push_back(line);
            levels.push_back(level);
        });
    }
    ~MusicLogCapture()
    {
        engine::Debug::SetCapture(nullptr);
        engine::Debug::SetEchoToStderr(true);
    }
    // The installed callback holds this object's address, so a copy would neither receive lines
    // nor leave the capture in place when destroyed.
    MusicLogCapture(const MusicLogCapture&) = delete;
    MusicLogCapture& operator=(const MusicLogCapture&) = delete;

    bool Contains(const std::string& part) const
    {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;
    std::vector<engine::LogLevel> levels;
};
