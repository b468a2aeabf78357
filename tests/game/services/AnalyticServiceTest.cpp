/*
 * Checks how analytics events are routed to the engine, cloud and attribution services, and how
 * names and parameters change on the way. The fixture starts the cloud services and lets them
 * settle before it fetches the shared service. Tests send an event, then read the lines each
 * service received through LinesOf, or the text log. The later tests cover a refusing cloud, the
 * queues of failed events, and events sent before the cloud has started.
 */
#include "game/services/AnalyticService.h"
#include "game/services/AnalyticsEventConst.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

// Starts the cloud analytics the way the dependency check does.
class AnalyticServiceTest : public ServicesFixture {
protected:
    void SetUp() override
    {
        ServicesFixture::SetUp();
        MakeCloudManager()->Init();
        Settle();
        service = AnalyticService::Instance();
    }
    AnalyticService* service = nullptr;
};

TEST(AnalyticRouteTest, EveryModuleSendsToItsServices)
{
    struct Case {
        int module;
        AnalyticRoute route;
    };
    // Module 7 reaches no service, while -1 is sent to all three.
    const Case cases[] = {
        {0, {true, true, true}},  {1, {true, false, false}}, {2, {false, true, false}}, {3, {false, false, true}},
        {4, {true, true, true}},  {5, {true, true, false}},  {6, {true, false, true}},  {7, {false, false, false}},
        {8, {true, true, true}},  {9, {true, false, true}},  {10, {true, true, false}}, {11, {true, true, false}},
        {12, {true, true, true}}, {-1, {true, true, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnalyticService::RouteOf(static_cast<ANALYTIC_MODULE>(c.module)), c.route) << "module " << c.module;
}

TEST_F(AnalyticServiceTest, AnEventWithoutParametersWritesOnlyItsNameLineAndReachesEngineAndCloud)
{
    // Drops what the start-up logged, so the exact count below covers this one event. With null
    // parameters, no star lines are written.
    logs.clear();
    service->LogEvent(AnalyticsEventConst::fullads_enter, nullptr, ANALYTIC_MODULE::ALL_EXCLUDE_ATTRIBUTION);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].text, "==========EVENT NAME: fullads_enter=========");
    EXPECT_EQ(logs[0].level, engine::LogLevel::Info);
    ASSERT_EQ(LinesOf("engine").size(), 1u);
    ASSERT_EQ(LinesOf("cloud").size(), 1u);
    EXPECT_EQ(LinesOf("cloud")[0]["name"], "fullads_enter");
    EXPECT_TRUE(LinesOf("attribution").empty());
}

TEST_F(AnalyticServiceTest, ParametersAreListedBetweenStarLinesInTheirOrder)
{
    // The order is deliberately not alphabetical: a sorted map would put ClickType before reward,
    // and the log comparison below would fail.
    const engine::ParamMap params{{"reward", std::string("Continue")}, {"ClickType", std::string("RewardAds")}};
    logs.clear();
    service->LogEvent("videoads_show", &params, ANALYTIC_MODULE::ENGINE_SOCIAL);
    const std::string stars(72, '*');
    std::vector<std::string> texts;
    for (auto& l : logs) texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"==========EVENT NAME: videoads_show=========", stars,
                                               "PARA NAME: reward - PARA VALUE: Continue",
                                               "PARA NAME: ClickType - PARA VALUE: RewardAds", stars}));
    EXPECT_TRUE(AnalyticsLines().empty() || (LinesOf("engine").empty() && LinesOf("cloud").empty()));
}

TEST_F(AnalyticServiceTest, TheAttributionRouteWaitsForTheServiceAndTagsBareEvents)
{
    // Sent before the service is ready, so it is dropped and not kept for later. Only the two
    // events sent after the start are counted below.
    service->LogEvent("song_start", nullptr, ANALYTIC_MODULE::ATTRIBUTION);
    EXPECT_TRUE(LinesOf("attribution").empty());
    engine::AttributionSdk::Get().StartSdk("");
    service->SetIsInitAttributionSuccess(true);
    service->LogEvent("song_start", nullptr, ANALYTIC_MODULE::ATTRIBUTION);
    const engine::ParamMap params{{"score", std::int32_t{120}}};
    service->LogEvent("song_end", &params, ANALYTIC_MODULE::ATTRIBUTION);
    const auto sent = LinesOf("attribution");
    ASSERT_EQ(sent.size(), 2u);
    // An event without parameters gets a filler pair, while one with parameters carries just its
    // own, with the number 120 sent as the text "120".
    EXPECT_EQ(sent[0]["params"], (nlohmann::ordered_json{{"test", "test"}}));
    EXPECT_EQ(sent[1]["params"], (nlohmann::ordered_json{{"score", "120"}}));
    EXPECT_TRUE(LinesOf("engine").empty());
}

TEST_F(AnalyticServiceTest, CloudNamesHaveSpacesAndHyphensReplacedAndParametersTyped)
{
    // Only spaces and hyphens become underscores; the dot is left as it is.
    EXPECT_EQ(AnalyticService::ValidateCloudName("ad shown-twice.ok"), "ad_shown_twice.ok");
    // One parameter for each value type. The 32-bit 7 arrives as the text "7" and the flag as
    // "True", while 1 << 40, too large for 32 bits, stays a number. 0.25 is exact in binary, so
    // widening the float does not change it.
    const engine::ParamMap params{{"small int", std::int32_t{7}},
                                  {"big-int", std::int64_t{1} << 40},
                                  {"ratio", 0.25f},
                                  {"exact", 2.5},
                                  {"flag", true},
                                  {"text", std::string("a b")}};
    service->LogEvent("level up-now", &params, ANALYTIC_MODULE::CLOUD);
    const auto sent = LinesOf("cloud");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["name"], "level_up_now");
    const auto& p = sent[0]["params"];
    EXPECT_EQ(p["small_int"], "7");
    EXPECT_EQ(p["big_int"], std::int64_t{1} << 40);
    EXPECT_DOUBLE_EQ(p["ratio"].get<double>(), 0.25);
    EXPECT_DOUBLE_EQ(p["exact"].get<double>(), 2.5);
    EXPECT_EQ(p["flag"], "True");
    EXPECT_EQ(p["text"], "a b");
    // Collects the keys in the order they were sent. Looking them up by name, as above, would not
    // notice a change of order.
    EXPECT_EQ(std::vector<std::string>({"small_int", "big_int", "ratio", "exact", "flag", "text"}), [&] {
        std::vector<std::string> keys;
        for (auto it = p.begin(); it != p.end(); ++it) keys.push_back(it.key());
        return keys;
    }()) << "parameters keep the map's order";
}

TEST_F(AnalyticServiceTest, ARefusedCloudEventIsLoggedAndDropped)
{
    // SetUp has already started a cloud that accepts events, so the changed setting needs a new
    // install and another Init before it applies.
    cloudSettings.refuseEvents = true;
    InstallCloud();
    CloudServicesManager::Instance()->Init();
    Settle();
    service->LogEvent("song_fail", nullptr, ANALYTIC_MODULE::CLOUD);
    EXPECT_TRUE(Logged("CloudServices LogEvent Exception:the cloud service refused the event song_fail"));
    EXPECT_TRUE(LinesOf("cloud").empty());
}

TEST_F(AnalyticServiceTest, StoredCloudEventsAreSentAgainInOrderAndOtherQueuesOnlyEmptied)
{
    service->StoreFailedEvent({"first", nullptr, ANALYTIC_MODULE::CLOUD});
    service->StoreFailedEvent({"second", nullptr, ANALYTIC_MODULE::CLOUD});
    service->StoreFailedEvent({"kept", nullptr, ANALYTIC_MODULE::ATTRIBUTION});
    // An event for all services goes into neither queue: the attribution queue still holds one
    // entry, and only the two cloud events are sent below.
    service->StoreFailedEvent({"ignored", nullptr, ANALYTIC_MODULE::ALL});
    EXPECT_EQ(service->attributionEventQueue.size(), 1u);
    service->ReSendEventFailedCloudEventQueue();
    // This queue is emptied without sending, so its event never reaches the attribution service,
    // whereas the cloud queue is sent oldest first.
    service->ReSendEventFailedAttributionEventQueue();
    const auto sent = LinesOf("cloud");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["name"], "first");
    EXPECT_EQ(sent[1]["name"], "second");
    EXPECT_TRUE(service->cloudEventQueue.empty());
    EXPECT_TRUE(service->attributionEventQueue.empty());
    EXPECT_TRUE(LinesOf("attribution").empty());
}

// Runs on the base fixture, so the cloud start-up done in AnalyticServiceTest is left out. The
// engine still receives the event, which shows that the missing cloud does not hold up the other
// route.
TEST_F(ServicesFixture, CloudEventsAreDroppedUntilTheCloudAnalyticsStart)
{
    AnalyticService::Instance()->LogEvent("song_start", nullptr, ANALYTIC_MODULE::ALL_EXCLUDE_ATTRIBUTION);
    EXPECT_EQ(LinesOf("engine").size(), 1u);
    EXPECT_TRUE(LinesOf("cloud").empty());
}

} // namespace
