/*
 * Starts the game binary headless and judges it from outside, by its exit code, its output and the
 * files it leaves in a data folder. The tests use scratch folders, and launches share state only
 * where they are given the same data folder. The reminder test also writes into that folder from
 * its own process, then lets the game read it back.
 */
#include "engine/sdk/LocalNotifications.h"
#include "engine/storage/Application.h"
#include "tests/app/GameProcess.h"
#include "tests/support/ScratchDir.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using zs_test::ReadText;
using zs_test::RunGame;

// Ends in an open --data-dir option, so the folder must be appended directly after it.
constexpr const char* kSession = "--headless --autoplay --song song01_sunny_toast --data-dir ";

std::vector<nlohmann::json> AnalyticsLines(const std::string& dataDir)
{
    // A missing file reads as empty text and gives no lines, so callers must also check for the
    // entries they expect. A line that is not valid JSON throws and fails the test.
    std::vector<nlohmann::json> lines;
    std::istringstream in(ReadText(dataDir + "/analytics.jsonl"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(SessionServicesTest, NoKeyTheGameIsGivenAppearsInItsOutputOrItsFiles)
{
    const std::string dir = zs_test::ScratchDir();
    const std::string data = dir + "/data";
    // Each value is different, so a hit names the key that leaked. RunGame passes them through
    // env, where they override the suite-wide values set in the test entry.
    const std::vector<std::pair<std::string, std::string>> secrets{
        {"ZS_MEDIATION_KEY", "leak-check-mediation-4e1d"},
        {"ZS_MEDIATION_IOS_KEY", "leak-check-mediation-ios-77a0"},
        {"ZS_ATTRIBUTION_DEV_KEY", "leak-check-attribution-c93b"},
        {"ZS_HOUSE_ADS_SECRET", "leak-check-house-ads-5d27"},
        {"ZS_HOUSE_ADS_ANDROID_SECRET", "leak-check-house-android-1f62"},
        {"ZS_HOUSE_ADS_IOS_SECRET", "leak-check-house-ios-a81e"}};
    std::vector<std::string> environment;
    for (const auto& [name, value] : secrets) environment.push_back(name + "=" + value);
    ASSERT_EQ(RunGame(kSession + data, dir + "/output.txt", environment), 0) << ReadText(dir + "/output.txt");

    const std::string output = ReadText(dir + "/output.txt");
    // Without proof that the services finished starting, finding no key would mean little.
    ASSERT_NE(output.find("GameInitialManager->Finish Initilal all third party services"), std::string::npos);
    auto files = zs_test::FilesUnder(data);
    // The output file lies beside the data folder, not in it, so FilesUnder does not pick it up.
    files.emplace_back("output", output);
    for (const auto& [name, value] : secrets)
        for (const auto& [path, bytes] : files)
            EXPECT_EQ(bytes.find(value), std::string::npos) << name << " in " << path;

    // The keys were used, not just kept out: attribution started with one.
    bool attributionKeyed = false;
    // The order of the tests matters: operator[] on a const json needs the key to exist, so
    // "params" is read only on an attribution start line.
    for (const auto& line : AnalyticsLines(data))
        attributionKeyed |=
            line["service"] == "attribution" && line["kind"] == "start" && line["params"]["dev_key_set"] == true;
    EXPECT_TRUE(attributionKeyed);
}

TEST(SessionServicesTest, TheRunsStartAndEndAreInTheAnalyticsInOrder)
{
    const std::string dir = zs_test::ScratchDir();
    ASSERT_EQ(RunGame(kSession + dir, dir + "/output.txt"), 0) << ReadText(dir + "/output.txt");
    std::vector<std::string> runEvents;
    long long lastSeq = 0;
    for (const auto& line : AnalyticsLines(dir)) {
        // Sequence numbers must rise strictly in file order, starting above 0, so a repeated or
        // reordered line fails here.
        EXPECT_GT(line["seq"].get<long long>(), lastSeq);
        lastSeq = line["seq"];
        // Only the engine's own lines count, so an event of the same name from another service
        // cannot stand in for a missing one.
        if (line["service"] == "engine") runEvents.push_back(line["name"]);
    }
    const auto start = std::find(runEvents.begin(), runEvents.end(), "song_start");
    const auto end = std::find(runEvents.begin(), runEvents.end(), "song_end");
    ASSERT_NE(start, runEvents.end());
    ASSERT_NE(end, runEvents.end());
    // Iterators into one vector compare by position; the asserts above rule out end(), which would
    // let a missing song_end pass as later.
    EXPECT_LT(start, end);
}

TEST(SessionServicesTest, ASecondLaunchReadsTheRemoteConfigurationFromItsCache)
{
    const std::string dir = zs_test::ScratchDir();
    const std::string data = dir + "/data";
    const std::string source = dir + "/remote.json";
    ASSERT_TRUE(engine::File::WriteAllText(source, R"({"qrv_test_value": "value of the first launch"})"));
    const std::vector<std::string> environment{"ZS_REMOTE_CONFIG_SOURCE=" + source};
    ASSERT_EQ(RunGame(kSession + data, dir + "/first.txt", environment), 0);
    const std::string first = ReadText(dir + "/first.txt");
    EXPECT_NE(first.find("Get Remote Config ==>value of the first launch,"), std::string::npos) << first;
    // The first launch must have read the source itself, or the second would show nothing new.
    EXPECT_EQ(first.find("answered from the cache"), std::string::npos);

    std::filesystem::remove(source); // the second launch cannot reach the source
    // Same data folder and same environment: the only difference is that the source file is gone.
    ASSERT_EQ(RunGame(kSession + data, dir + "/second.txt", environment), 0);
    const std::string second = ReadText(dir + "/second.txt");
    EXPECT_NE(second.find("RemoteConfig: answered from the cache kept in the data folder"), std::string::npos)
        << second;
    // With the source removed, this value can only come from what the first launch stored.
    EXPECT_NE(second.find("Get Remote Config ==>value of the first launch,"), std::string::npos);
}

TEST(SessionServicesTest, TheReminderListShowsWhatIsScheduled)
{
    const std::string dir = zs_test::ScratchDir();
    ASSERT_EQ(RunGame("--list-reminders --data-dir " + dir, dir + "/none.txt"), 0);
    EXPECT_NE(ReadText(dir + "/none.txt").find("no reminder is scheduled"), std::string::npos);

    // Points this process at the folder the game is given, so reminders scheduled here are the
    // ones it lists.
    engine::Application::SetPersistentDataPath(dir);
    engine::LocalNotificationService service;
    engine::NotificationRequest later, sooner;
    later.delayMs = 86400000;
    later.title = "Hungry?";
    sooner.delayMs = 3600000;
    sooner.title = "Hm\u2026 Smells good!";
    // Sent in reverse order of delay, so a list in order of scheduling would fail. The delays are
    // 86400000 ms, or 24 h, and 3600000 ms, or 1 h.
    service.SendCustom(later);
    service.SendCustom(sooner);
    ASSERT_EQ(RunGame("--list-reminders --data-dir " + dir, dir + "/two.txt"), 0);
    const std::string listed = ReadText(dir + "/two.txt");
    const auto first = listed.find("after 1 h  Hm\u2026 Smells good!");
    const auto second = listed.find("after 24 h  Hungry?");
    ASSERT_NE(first, std::string::npos) << listed;
    ASSERT_NE(second, std::string::npos) << listed;
    EXPECT_LT(first, second) << "soonest first";
}

} // namespace
