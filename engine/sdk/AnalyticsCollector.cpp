/*
 * Queues lines from the callers' threads and posts them from one worker thread. Enqueue wakes the
 * worker when a batch is full, and a timed wait picks up smaller amounts; SendFront copies a
 * batch, posts it and removes it on success. The mutex guards the queue, counters and flags, and
 * is released during the network call so that callers are not held up by it.
 */
#include "engine/sdk/AnalyticsCollector.h"
#include "engine/log/Debug.h"
#include "engine/net/BlockingHttp.h"
#include <algorithm>

namespace engine {

AnalyticsCollector::AnalyticsCollector(Settings settings) : settings_(std::move(settings))
{
    // Started in the body, when all the members the worker uses have been initialised.
    thread_ = std::thread([this] { Run(); });
}

AnalyticsCollector::~AnalyticsCollector()
{
    {
        // Setting the flag under the mutex keeps the worker from missing the wake-up between
        // testing its condition and going to sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Blocks until the worker's closing sends have ended.
    thread_.join();
}

void AnalyticsCollector::Enqueue(std::string line)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(line));
        if (queue_.size() > settings_.maxQueued) {
            queue_.pop_front();
            ++dropped_;
            // Warns once per backlog; a successful send arms the warning again.
            if (!warnedFull_) Debug::LogWarning("Analytics: the collector is behind; the oldest lines are dropped");
            warnedFull_ = true;
        }
        if (queue_.size() < settings_.batchSize) return;
    }
    wake_.notify_all();
}

std::size_t AnalyticsCollector::queued() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

std::size_t AnalyticsCollector::dropped() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return dropped_;
}

std::size_t AnalyticsCollector::sent() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return sent_;
}

// Sends the first `count` lines; they leave the queue only once the collector took them.
bool AnalyticsCollector::SendFront(std::size_t count)
{
    // Lines are joined as they are, so each must already be valid JSON: {"a":1} and {"b":2} become
    // [{"a":1},{"b":2}].
    std::string body = "[";
    std::size_t droppedBefore = 0;
    bool quiet = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        droppedBefore = dropped_;
        quiet = stopping_; // the process is leaving: the log may be gone already
        count = std::min(count, queue_.size());
        for (std::size_t i = 0; i < count; ++i) body += (i ? "," : "") + queue_[i];
    }
    body += "]";
    std::string error;
    if (!BlockingHttp::Post(settings_.url, body, "application/json", settings_.timeoutSeconds, &error)) {
        if (!quiet)
            Debug::LogWarning("Analytics: the collector did not take " + std::to_string(count) + " lines: " + error);
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Lines dropped for room while the batch was on its way were the batch's own (the oldest).
    const std::size_t droppedMeanwhile = std::min(count, dropped_ - droppedBefore);
    // If 20 lines were sent and 5 of them were dropped from the front meanwhile, 15 are left to
    // remove; erasing 20 would take 5 lines that were not sent.
    const std::size_t leaving = std::min(count - droppedMeanwhile, queue_.size());
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(leaving));
    sent_ += count;
    warnedFull_ = false;
    return true;
}

void AnalyticsCollector::Run()
{
    auto retry = settings_.firstRetry;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Ends on a full batch, on stopping, or after flushEvery with whatever is there, so a few
        // lines do not wait for a batch to fill.
        wake_.wait_for(lock, settings_.flushEvery,
                       [this] { return stopping_ || queue_.size() >= settings_.batchSize; });
        if (stopping_) break;
        if (queue_.empty()) continue;
        lock.unlock();
        const bool ok = SendFront(settings_.batchSize);
        lock.lock();
        if (ok) {
            retry = settings_.firstRetry;
            continue;
        }
        // New lines do not shorten this wait, but stopping does. With the defaults it grows 500,
        // 1000, 2000 ms and so on up to 30000, and returns to 500 after a success.
        wake_.wait_for(lock, retry, [this] { return stopping_; });
        retry = std::min(retry * 2, settings_.longestRetry);
    }
    // One last, short try for what is still waiting.
    settings_.timeoutSeconds = std::min(settings_.timeoutSeconds, 2L);
    // Goes on batch by batch while the sends succeed; the first failure abandons the rest, so that
    // leaving is not drawn out by a dead address.
    while (!queue_.empty()) {
        lock.unlock();
        const bool ok = SendFront(settings_.batchSize);
        lock.lock();
        if (!ok) break;
    }
}

} // namespace engine
