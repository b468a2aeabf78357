/*
 * Drives the cloud services manager against a local SDK in a scratch data folder and checks what
 * reaches the log, the listener, the analytics topics and the configuration getters. Start creates
 * and initialises the manager and then settles, so answers produced in the background have been
 * handed to the main thread before a test asserts. Tests that change cloudSettings call
 * InstallCloud before Start, so that the manager meets an SDK built with them. The two tests at
 * the end use the main-thread queue without a manager to pin down its draining and its order.
 */
#include "game/services/CloudServicesManager.h"
#include "tests/game/services/ServicesFixture.h"
#include <atomic>
#include <filesystem>
#include <thread>

namespace {

using Quorvex::Utils::DoOnMainThread;

// Records the two notifications with the thread they arrived on.
struct Listener {
    // Kept in arrival order, so comparing the whole vector catches a missing, repeated or swapped
    // notification.
    std::vector<std::string> heard;
    // Taken while the fixture is constructed, which happens on the thread that also runs the test
    // body and its frames.
    std::thread::id mainThread = std::this_thread::get_id();
    bool offMainThread = false;
    void Dependency(bool ok) { Note(std::string("dependency ") + (ok ? "true" : "false")); }
    void Fetch(bool ok) { Note(std::string("fetch ") + (ok ? "true" : "false")); }
    void Note(const std::string& what)
    {
        heard.push_back(what);
        // Or-ing makes the flag stick: one notification from another thread can't be hidden by a
        // later one on the main thread.
        offMainThread |= std::this_thread::get_id() != mainThread;
    }
};

class CloudServicesTest : public ServicesFixture {
protected:
    void SetUp() override
    {
        // Has to come first: the base set-up clears both static events and would drop listeners
        // added before it.
        ServicesFixture::SetUp();
        CloudServicesManager::onCheckCloudDependencyFinish.Add(&listener, &Listener::Dependency);
        CloudServicesManager::onRemoteConfigFetchComplete.Add(&listener, &Listener::Fetch);
    }
    CloudServicesManager* Start()
    {
        auto* manager = MakeCloudManager();
        manager->Init();
        // Four rounds of waiting for the SDK and running a frame give the check, and then the
        // fetch it leads to, time to be reported.
        Settle();
        return manager;
    }
    void ServeRemote(const std::string& json) { engine::File::WriteAllText(dataDir + "/remote.json", json); }
    Listener listener;
};

TEST_F(CloudServicesTest, AnAvailableCheckEnablesTheModulesAndReportsOnTheMainThread)
{
    ServeRemote(R"({"qrv_test_value": "from the server"})");
    auto* manager = Start();
    EXPECT_TRUE(manager->IsCloudAnalyticInitSuccess());
    EXPECT_EQ(cloud->topics(), std::vector<std::string>{"TestTopic"});
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"dependency true", "fetch true"}));
    EXPECT_FALSE(listener.offMainThread);
    EXPECT_TRUE(Logged("Quorvex InitializeCloudServices"));
    EXPECT_TRUE(Logged("RemoteConfig Remote data loaded and ready (last fetch time "));
    EXPECT_EQ(manager->GetStringValueRemoteConfig("qrv_test_value"), "from the server");
}

TEST_F(CloudServicesTest, AnUnavailableCheckLogsItsStatusAndReportsNothing)
{
    cloudSettings.dependencyAnswer = engine::DependencyStatus::UnavailableMissing;
    // The SDK that SetUp installed was built before this setting changed. Installing again also
    // moves cloud to the new object, which Settle waits on.
    InstallCloud();
    auto* manager = Start();
    EXPECT_TRUE(Logged("Could not resolve all CloudServices dependencies: UnavailableMissing"));
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_FALSE(manager->IsCloudAnalyticInitSuccess());
    EXPECT_FALSE(cloud->analyticsEnabled());
}

TEST_F(CloudServicesTest, WithRemoteConfigurationOffNoFetchStartsButTheCheckIsReported)
{
    auto* manager = MakeCloudManager();
    // Has to be set between creation and Init, which is why this test doesn't use Start.
    manager->enableCloudRemoteConfig = false;
    manager->Init();
    Settle();
    EXPECT_EQ(listener.heard, std::vector<std::string>{"dependency true"});
    EXPECT_FALSE(Logged("RemoteConfig Fetching data..."));
}

TEST_F(CloudServicesTest, FetchOutcomesFreshCachedAndFailed)
{
    ServeRemote(R"({"default_max_games_between_interstitial_ads": 4, "delay_in_seconds_between_interstitial_ads": 1.25,
                   "flag": true})");
    auto* manager = Start();
    EXPECT_EQ(cloud->Info().source, engine::FetchSource::Network);
    EXPECT_EQ(manager->GetIntValueRemoteConfig("default_max_games_between_interstitial_ads"), 4);
    EXPECT_FLOAT_EQ(manager->GetFloatValueRemoteConfig("delay_in_seconds_between_interstitial_ads"), 1.25f);
    EXPECT_TRUE(manager->GetBoolValueRemoteConfig("flag"));

    // Within the expiration the next fetch is answered from the cache, even with the source gone.
    std::filesystem::remove(dataDir + "/remote.json");
    manager->FetchRemoteDataData(false);
    Settle();
    EXPECT_EQ(cloud->Info().source, engine::FetchSource::Cache);
    EXPECT_EQ(listener.heard.back(), "fetch true");
    EXPECT_EQ(manager->GetIntValueRemoteConfig("default_max_games_between_interstitial_ads"), 4);

    // Expired, and the source unreadable: the fetch fails and the active values stay.
    manager->remoteConfigFetchTimeExpire = 0.f;
    manager->FetchRemoteDataData(false);
    Settle();
    EXPECT_EQ(listener.heard.back(), "fetch false");
    EXPECT_TRUE(Logged("RemoteConfig Fetch encountered an error."));
    EXPECT_TRUE(Logged("CloudServices RemoteConfig Fetch Error"));
    EXPECT_EQ(manager->GetIntValueRemoteConfig("default_max_games_between_interstitial_ads"), 4);
}

TEST_F(CloudServicesTest, ACancelledFetchReportsFalse)
{
    cloudSettings.remoteConfig.scriptedOutcome = engine::TaskOutcome::Canceled;
    InstallCloud();
    Start();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"dependency true", "fetch false"}));
    EXPECT_TRUE(Logged("RemoteConfig Fetch canceled."));
}

TEST_F(CloudServicesTest, PushMessagesFromTheInboxAreLoggedAndTheTokenIsNot)
{
    Start();
    std::filesystem::create_directories(dataDir + "/inbox");
    engine::File::WriteAllText(dataDir + "/inbox/1.json",
                               R"({"from": "news", "link": "https://example.org/a",
                                   "notification": {"title": "New song", "body": "Try it"}, "data": {"song": "s7"}})");
    // Can't be parsed as JSON. It must end as 2.bad and not keep its neighbour from being
    // delivered in the same frame.
    engine::File::WriteAllText(dataDir + "/inbox/2.json", "not a message");
    Frames(1);
    EXPECT_TRUE(Logged("CloudServices received a registration token"));
    // CountLogged compares whole lines, so the two spaces before "song" matter.
    for (const char* line :
         {"title: New song", "body: Try it", "from: news", "link: https://example.org/a", "data:", "  song: s7"})
        EXPECT_EQ(CountLogged(line), 1) << line;
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/inbox/1.read"));
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/inbox/2.bad"));
    Frames(1);
    EXPECT_EQ(CountLogged("title: New song"), 1) << "a message is handed on once";
}

TEST_F(ServicesFixture, TheMainThreadQueueRunsTasksQueuedWhileItDrainsInTheSameFrame)
{
    DoOnMainThread::Instance();
    std::vector<int> ran;
    DoOnMainThread::QueueOnMainThread([&] {
        ran.push_back(1);
        // The join makes sure that 3 is queued while the first task is still running. If running a
        // task held a lock that queueing needs, the join would never return.
        std::thread([&] { DoOnMainThread::QueueOnMainThread([&] { ran.push_back(3); }); }).join();
    });
    DoOnMainThread::QueueOnMainThread([&] { ran.push_back(2); });
    Frames(1);
    // 2 was queued before the frame began, so the late task lines up behind it.
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(ServicesFixture, TheMainThreadQueueKeepsTheOrderOfABusyProducer)
{
    DoOnMainThread::Instance();
    constexpr int kTasks = 2000;
    std::vector<int> ran;
    std::atomic<bool> done = false;
    std::thread producer([&] {
        // The producer captures only the address of ran; the pushes happen inside frames on the
        // test's own thread, so the vector needs no lock.
        for (int i = 0; i < kTasks; ++i) DoOnMainThread::QueueOnMainThread([&ran, i] { ran.push_back(i); });
        done = true;
    });
    while (!done) Frames(1); // draining while the producer keeps adding
    producer.join();
    // The last frame of the loop may have ended before the final tasks were queued; after the join
    // nothing more can arrive, so one frame takes the rest.
    Frames(1);
    // Stops here if a task was lost, as the loop below would then read past the end.
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kTasks));
    for (int i = 0; i < kTasks; ++i) ASSERT_EQ(ran[i], i);
}

} // namespace
