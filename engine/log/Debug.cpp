/*
 * Funnels each message through Write, which cuts it to a bounded length, passes it through the
 * mask and hands the same line to the history, the capture and stderr. One lock covers all three
 * outputs, so lines from different threads do not interleave.
 */
#include "engine/log/Debug.h"
#include "engine/log/LogHistory.h"
#include "engine/log/Secrets.h"
#include "engine/time/Time.h"
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
Debug::Sink g_capture;
std::mutex g_lock; // the cloud services answer on their own threads
bool g_echo = true;

// With a limit of 300, a 450-character value becomes its first 300 characters plus "... (450
// characters)", so the result is a little longer than the limit.
std::string CutAt(const std::string& text, std::size_t limit)
{
    if (text.size() <= limit) return text;
    return text.substr(0, limit) + "... (" + std::to_string(text.size()) + " characters)";
}

const char* LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    default:
        return "info";
    }
}
} // namespace

void Debug::Log(const std::string& message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(const std::string& message) { Write(LogLevel::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, const std::string& message)
{
    const std::string line = Secrets::Mask(message.size() > kMaxLine ? CutAt(message, kMaxLine) : message);
    std::lock_guard<std::mutex> lock(g_lock);
    LogHistory::Add(std::string("[") + LevelName(level) + "] " + line);
    // Runs with g_lock held, and that mutex is not recursive, so a capture must not log.
    if (g_capture) g_capture(level, line);
    if (g_echo) std::fprintf(stderr, "[%s] [frame %d] %s\n", LevelName(level), Time::frameCount(), line.c_str());
}

std::string Debug::Cut(const std::string& value) { return CutAt(value, kMaxValue); }

void Debug::SetCapture(Sink sink) { g_capture = std::move(sink); }
void Debug::SetEchoToStderr(bool on) { g_echo = on; }

} // namespace engine
