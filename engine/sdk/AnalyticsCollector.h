#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// Sends the analytics lines to a collector address in batches (a JSON array per POST) on a
// thread of its own. A batch that fails stays first in line and is sent again after a wait
// that doubles up to a ceiling; the queue is bounded, and when it is full the oldest lines
// go (counted, with a warning). Leaving sends what is waiting once more, briefly.
class AnalyticsCollector {
public:
    struct Settings {
        std::string url;
        std::size_t batchSize = 20;
        std::size_t maxQueued = 1000;
        std::chrono::milliseconds flushEvery{2000};
        std::chrono::milliseconds firstRetry{500};
        std::chrono::milliseconds longestRetry{30000};
        long timeoutSeconds = 10;
    };

    explicit AnalyticsCollector(Settings settings);
    ~AnalyticsCollector();
    AnalyticsCollector(const AnalyticsCollector&) = delete;
    AnalyticsCollector& operator=(const AnalyticsCollector&) = delete;

    void Enqueue(std::string line);
    std::size_t queued() const;
    std::size_t dropped() const;
    std::size_t sent() const;

private:
    void Run();
    bool SendFront(std::size_t count);

    Settings settings_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    std::size_t dropped_ = 0;
    std::size_t sent_ = 0;
    bool warnedFull_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace engine
