/*
 * Runs the collector against a small HTTP server on another thread and compares what was queued,
 * sent, dropped and received. Lines go in through Enqueue, leave in batches as JSON arrays, and
 * the server notes the number in each accepted line. Since sending happens in the background,
 * results are polled for, or read after the collector has been destroyed.
 */
#include "engine/sdk/AnalyticsCollector.h"
#include "tests/support/LocalHttpServer.h"
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace {

using engine::AnalyticsCollector;
using namespace std::chrono_literals;

// A collector on 127.0.0.1 that refuses the first `failures` batches with 503 and keeps
// the lines of the ones it takes, in order.
class Collector {
public:
    explicit Collector(int failures) : failuresLeft_(failures)
    {
        server_.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            ++posts_;
            // A refused batch counts as a post but its lines are not kept, so a resend does not
            // show up as duplicates.
            if (failuresLeft_ > 0) {
                --failuresLeft_;
                res.status = 503;
                return;
            }
            for (const auto& line : nlohmann::json::parse(req.body)) lines_.push_back(line["n"]);
            res.status = 204;
        });
        // Binding happens before the thread starts, so url() has the real port as soon as the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~Collector()
    {
        // Stopping must come first: it ends the listening loop, without which join would wait
        // forever.
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }
    std::vector<int> lines() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    int posts() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return posts_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    int failuresLeft_;
    int posts_ = 0;
    std::vector<int> lines_;
};

AnalyticsCollector::Settings Quick(const std::string& url)
{
    AnalyticsCollector::Settings s;
    s.url = url;
    s.batchSize = 3;
    s.maxQueued = 6;
    s.flushEvery = 50ms;
    s.firstRetry = 10ms;
    s.longestRetry = 40ms;
    s.timeoutSeconds = 5;
    return s;
}

std::string Line(int n) { return nlohmann::json{{"n", n}}.dump(); }

template <typename Condition> bool WaitFor(Condition condition)
{
    // Waits about 5 s at most (500 times 10 ms), then asks once more for the final answer.
    for (int i = 0; i < 500 && !condition(); ++i) std::this_thread::sleep_for(10ms);
    return condition();
}

TEST(AnalyticsCollectorTest, BatchesArriveInOrderAndARefusedBatchIsSentAgain)
{
    Collector server(2);
    // Declared after the server and so destroyed before it: whatever its destructor still sends
    // finds the server running.
    AnalyticsCollector collector(Quick(server.url()));
    for (int n = 1; n <= 5; ++n) collector.Enqueue(Line(n));
    // The collector drops a batch from its queue only after the answer has come back, a
    // moment after the server has kept its lines: wait for both.
    ASSERT_TRUE(WaitFor([&] { return server.lines().size() == 5 && collector.queued() == 0; }))
        << server.lines().size() << " lines kept, " << collector.queued() << " still queued";
    EXPECT_EQ(server.lines(), (std::vector<int>{1, 2, 3, 4, 5}));
    // Five lines in batches of 3 need two accepted posts, 3 + 2, on top of the two refusals. A
    // timed flush may split them further, hence "at least".
    EXPECT_GE(server.posts(), 4) << "two refusals, then the two batches";
    EXPECT_EQ(collector.queued(), 0u);
    EXPECT_EQ(collector.dropped(), 0u);
}

TEST(AnalyticsCollectorTest, WithNoCollectorTheQueueStaysBoundedAndCountsWhatItDrops)
{
    AnalyticsCollector collector(
        Quick("http://127.0.0.1:" + std::to_string(zs_test::LocalHttpServer::ClosedPort()) + "/c"));
    for (int n = 1; n <= 10; ++n) collector.Enqueue(Line(n));
    // The queue holds 6, so at least 4 of the 10 lines are dropped; with nothing sent, queued and
    // dropped together account for all 10.
    EXPECT_LE(collector.queued(), 6u);
    EXPECT_EQ(collector.dropped() + collector.queued(), 10u);
    EXPECT_EQ(collector.sent(), 0u);
}

TEST(AnalyticsCollectorTest, LeavingSendsWhatIsStillWaiting)
{
    Collector server(0);
    {
        auto settings = Quick(server.url());
        settings.flushEvery = 60s; // only leaving can send the two lines
        AnalyticsCollector collector(settings);
        collector.Enqueue(Line(1));
        collector.Enqueue(Line(2));
    }
    EXPECT_EQ(server.lines(), (std::vector<int>{1, 2}));
}

} // namespace
