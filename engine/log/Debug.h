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

    // A value from outside (a name in a content file, say) as a log line shows it: cut
    // after a few hundred characters. A whole line is cut at kMaxLine as well.
    static std::string Cut(const std::string& value);
    static constexpr std::size_t kMaxValue = 300;
    static constexpr std::size_t kMaxLine = 2000;
};

} // namespace engine
