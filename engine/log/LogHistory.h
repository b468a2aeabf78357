#pragma once
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The last lines of the engine log (already masked), for the in-game console. Safe from
// any thread.
class LogHistory {
public:
    static constexpr std::size_t kKept = 200;

    static void Add(const std::string& line);
    // The newest `count` lines, oldest first.
    static std::vector<std::string> Last(std::size_t count);
    // Grows with every line; a reader redraws only when it changed.
    static std::uint64_t version();

private:
    static inline std::mutex mutex_;
    static inline std::deque<std::string> lines_;
    static inline std::uint64_t version_ = 0;
};

} // namespace engine
