/*
 * Builds the debug console on a headless engine, drives it with scripted key presses and reads the
 * result from its text, the log and the stored reminder list. The console starts inactive, so a
 * test activates it before it expects text or commands.
 */
#include "game/services/DebugConsole.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/sdk/LocalNotifications.h"
#include "engine/ui/Text.h"
#include "game/scene/DebugConsoleBuilder.h"
#include "game/scene/ui/UiKit.h"
#include "game/services/PushNotification.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

class DebugConsoleTest : public ServicesFixture {
protected:
    void SetUp() override
    {
        ServicesFixture::SetUp();
        engine::Screen::SetSize(1060, 1880);
        input = std::make_unique<engine::ScriptedInput>(*engine);
        UiKit::EventSystem();
        engine::Application::SetHeadless(true); // reminders are logged, not sent to the desktop
        console = DebugConsoleBuilder::Build();
    }
    void TearDown() override
    {
        engine::Application::SetHeadless(false);
        // Released before the base tear-down, because it was built on the base fixture's engine.
        input.reset();
        engine::Screen::Reset();
        ServicesFixture::TearDown();
    }
    void Key(engine::KeyCode key)
    {
        // Press and release get a frame each, so the press is seen on its own and the next call
        // starts from a released key.
        engine::Input::QueueKey(key, true);
        Frames(1);
        engine::Input::QueueKey(key, false);
        Frames(1);
    }
    std::string Shown() { return console->GetComponent<DebugConsole>()->lines->text(); }
    std::unique_ptr<engine::ScriptedInput> input;
    engine::GameObject* console = nullptr;
};

TEST_F(DebugConsoleTest, HiddenUntilShownThenListsTheLatestLogLines)
{
    EXPECT_FALSE(console->activeSelf());
    console->SetActive(true);
    engine::Debug::LogWarning("the newest line");
    Frames(1);
    EXPECT_NE(Shown().find("[warning] the newest line"), std::string::npos);
    for (int i = 0; i < 30; ++i) engine::Debug::Log("line " + std::to_string(i));
    Frames(1);
    EXPECT_EQ(Shown().find("the newest line"), std::string::npos) << "only the last lines stay";
    EXPECT_NE(Shown().find("[info] line 29"), std::string::npos);
}

TEST_F(DebugConsoleTest, TheKeysFireAReminderAndFetchTheRemoteConfiguration)
{
    console->SetActive(true);
    MakeCloudManager();
    Key(engine::KeyCode::F2);
    EXPECT_TRUE(Logged("Reminder: Hm\u2026 Smells good! - Come and check what we are cooking today!"));
    // No pause is sent in this test, yet a set exists: of its four reminders three remain.
    EXPECT_EQ(engine::LocalNotificationService::List(dataDir).size(), 3u) << "the fired one leaves the list";
    Key(engine::KeyCode::F3);
    EXPECT_TRUE(Logged("RemoteConfig Fetching data..."));
    Key(engine::KeyCode::F1);
    EXPECT_TRUE(Logged("[CrossPromotion: ] Init 0 "));
}

TEST_F(DebugConsoleTest, HiddenItTakesNoCommands)
{
    Key(engine::KeyCode::F2);
    EXPECT_FALSE(Logged("Reminder:"));
}

} // namespace
