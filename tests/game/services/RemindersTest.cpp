/*
 * Sends pause and resume events to the engine and reads back the reminders that PushNotification
 * scheduled through the local notification service. The list lives in a file in the data folder,
 * so Scheduled sees the stored state and needs no access to the service object. A pause stores a
 * fresh set of four, a resume cancels it, and firing takes out the earliest one.
 */
#include "engine/sdk/LocalNotifications.h"
#include "game/services/PushNotification.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using engine::LocalNotificationService;

class RemindersTest : public ServicesFixture {
protected:
    void SetUp() override
    {
        ServicesFixture::SetUp();
        // Follows the base set-up, which chooses the data folder that Scheduled looks in.
        engine::LocalNotifications::Install(std::make_unique<LocalNotificationService>());
        engine::GameObject::Create("PushNotification")->AddComponent<PushNotification>();
    }
    void TearDown() override
    {
        engine::LocalNotifications::Install(nullptr);
        ServicesFixture::TearDown();
    }
    std::vector<LocalNotificationService::Scheduled> Scheduled() const
    {
        return LocalNotificationService::List(dataDir);
    }
};

TEST_F(RemindersTest, GoingToTheBackgroundSchedulesTheFourRemindersWithTheirTexts)
{
    engine->SendApplicationPause(true);
    const auto list = Scheduled();
    ASSERT_EQ(list.size(), 4u);
    // Delays in milliseconds, in the order of the list: one hour, one day, three days and seven
    // days.
    const std::pair<long long, std::pair<std::string, std::string>> expected[] = {
        {3600000LL, {"Hm\u2026 Smells good!", "Come and check what we are cooking today!"}},
        {86400000LL, {"Hungry?", "Listen to the beats and prepare something delicious!"}},
        {259200000LL, {"Love this music?", "Let\u2019s listen to this song once again!"}},
        {604800000LL, {"A hamburger? Or a sushi?", "Come back and simply take your plate!"}},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& r = list[i].request;
        EXPECT_EQ(r.delayMs, expected[i].first);
        EXPECT_EQ(r.title, expected[i].second.first);
        EXPECT_EQ(r.message, expected[i].second.second);
        EXPECT_EQ(r.ticker, "Ticker");
        EXPECT_EQ(r.largeIcon, "main_icon");
        EXPECT_FLOAT_EQ(r.smallIconColor[0], 0.9137255f);
        EXPECT_FLOAT_EQ(r.smallIconColor[1], 0.5686275f);
        EXPECT_FLOAT_EQ(r.smallIconColor[2], 0.20392157f);
        EXPECT_TRUE(r.sound && r.vibration && r.light);
        // Ids start at 0 and stay below the largest 32-bit signed integer, which is itself
        // excluded.
        EXPECT_GE(r.id, 0);
        EXPECT_LT(r.id, 2147483647);
    }
    // Each due time is stamped from the wall clock as it is scheduled: two seconds allow for a
    // slow machine between the first and the last.
    constexpr double kStampedApart = 2.0;
    // Due times are in seconds and delays in milliseconds, hence the division: 604800000 - 3600000
    // gives 601200 s between the first and the last.
    EXPECT_NEAR(list[3].dueAt - list[0].dueAt, (604800000.0 - 3600000.0) / 1000.0, kStampedApart);
}

TEST_F(RemindersTest, ASecondPauseReplacesTheFirstSetAndAResumeCancelsThem)
{
    engine->SendApplicationPause(true);
    const int firstId = Scheduled()[0].request.id;
    engine->SendApplicationPause(true);
    const auto list = Scheduled();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_NE(list[0].request.id, firstId) << "a fresh set with new ids";
    engine->SendApplicationPause(false);
    EXPECT_TRUE(Scheduled().empty());
}

TEST_F(RemindersTest, AFiredReminderIsShownAndLeavesTheList)
{
    // The cast isn't checked at run time; it relies on SetUp having installed exactly this type.
    auto& service = static_cast<LocalNotificationService&>(engine::LocalNotifications::Get());
    // With nothing scheduled there is nothing to fire, and the call says so by returning false.
    EXPECT_FALSE(service.FireNext());
    engine->SendApplicationPause(true);
    engine::Application::SetHeadless(true); // no desktop notifier in tests
    EXPECT_TRUE(service.FireNext());
    engine::Application::SetHeadless(false);
    EXPECT_TRUE(Logged("Reminder: Hm\u2026 Smells good! - Come and check what we are cooking today!"));
    EXPECT_EQ(Scheduled().size(), 3u);
}

TEST_F(RemindersTest, ADamagedListIsReportedAndStartedAfresh)
{
    engine::File::WriteAllText(dataDir + "/" + LocalNotificationService::kFileName, "{ not a list");
    // Reading is what finds the damage, so this call has to come before the check of the log. It
    // yields an empty list instead of failing.
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_TRUE(Logged("reminders.json is damaged"));
    engine->SendApplicationPause(true);
    EXPECT_EQ(Scheduled().size(), 4u);
}

} // namespace
