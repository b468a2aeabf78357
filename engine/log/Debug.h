#pragma once
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine log: one line per message on stderr with level and frame number.
class Debug {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void Write(LogLevel level, const std::string& message);

    // Tests (and the in-game console) see every line; stderr output can be muted.
    static void SetCapture(Sink sink);
    static void SetEchoToStderr(bool on);
};

} // namespace engine
