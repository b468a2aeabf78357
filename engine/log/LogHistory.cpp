/*
 * Keeps a bounded queue of log lines behind one mutex, with a version that counts additions.
 */
#include "engine/log/LogHistory.h"

namespace engine {

void LogHistory::Add(const std::string& line)
{
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(line);
    if (lines_.size() > kKept) lines_.pop_front();
    // Once 200 lines are kept the size stops changing, so only this tells a reader of news.
    ++version_;
}

std::vector<std::string> LogHistory::Last(std::size_t count)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const std::size_t n = std::min(count, lines_.size());
    return {lines_.end() - static_cast<std::ptrdiff_t>(n), lines_.end()};
}

std::uint64_t LogHistory::version()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return version_;
}

} // namespace engine
