/*
 * Exercises the options screen's music, sound and haptic switches, and the address filter of the
 * in-app browser. The fixture points storage at a scratch directory, and Make builds a screen
 * whose buttons are assigned before its first frame. Tests click by invoking onClick, then compare
 * three views of one setting: the static flag, the stored integer and the sprite on the button.
 * The stored integers are inverted, so 0 stands for on.
 */
#include "engine/scene/GameObject.h"
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/GUIOptions.h"
#include "game/screens/Helper.h"
#include "game/screens/InAppBrowser.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScratchDir.h"

namespace {

class OptionsTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        engine::Application::SetPersistentDataPath(zs_test::ScratchDir());
        helper = engine::GameObject::Create("Helper")->AddComponent<Helper>();
        // ShowsOn compares sprite pointers, so the two states need two separate sprite objects;
        // what the bitmaps hold does not matter.
        helper->toggleOn = engine::Sprite::Create("on", std::make_shared<engine::Bitmap>(1, 1));
        helper->toggleOff = engine::Sprite::Create("off", std::make_shared<engine::Bitmap>(1, 1));
    }
    void TearDown() override
    {
        // Flags and listeners are static and outlive each test. Clear has to come first: a test's
        // listener may capture a local vector that is already gone, and setting the music can
        // announce to listeners.
        GUIOptions::actionEnableMusic.Clear();
        GUIOptions::isEnableSound = GUIOptions::isEnableHaptic = true;
        GUIOptions::SetEnableMusic(true);
        EngineFixture::TearDown();
        engine::PlayerPrefs::Close();
    }
    engine::Button* Switch(const std::string& name)
    {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::Image>();
        return go->AddComponent<engine::Button>();
    }
    GUIOptions* Make()
    {
        auto* go = engine::GameObject::Create("Options");
        // Kept inactive until the three buttons are assigned, so the component does not start with
        // null buttons. The frame after activation runs its start-up.
        go->SetActive(false);
        auto* options = go->AddComponent<GUIOptions>();
        options->btnMusic = Switch("music");
        options->btnSound = Switch("sound");
        options->btnVibration = Switch("haptic");
        go->SetActive(true);
        Frames(1);
        return options;
    }
    bool ShowsOn(engine::Button* b) const
    {
        return b->gameObject()->GetComponent<engine::Image>()->sprite() == helper->toggleOn;
    }
    Helper* helper = nullptr;
};

TEST_F(OptionsTest, FirstLaunchHasEverythingOnAndASwitchIsStoredAndHeardAtOnce)
{
    std::vector<bool> heard;
    GUIOptions::actionEnableMusic.Add(this, "menu", [&](bool on) { heard.push_back(on); });
    GUIOptions* options = Make();
    EXPECT_TRUE(ShowsOn(options->btnMusic) && ShowsOn(options->btnSound) && ShowsOn(options->btnVibration));
    EXPECT_EQ(heard, (std::vector<bool>{true})) << "the stored value is announced at start";

    options->btnMusic->onClick.Invoke();
    EXPECT_FALSE(GUIOptions::isEnableMusic());
    // A stored 1 means off, so the second click on the sound switch below brings its key back to
    // 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GUIOptions::keyMusic), 1);
    EXPECT_EQ(heard.back(), false);
    EXPECT_FALSE(ShowsOn(options->btnMusic));

    options->btnSound->onClick.Invoke();
    options->btnVibration->onClick.Invoke();
    EXPECT_FALSE(GUIOptions::isEnableSound);
    EXPECT_FALSE(GUIOptions::isEnableHaptic);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GUIOptions::keySound), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GUIOptions::keyHaptic), 1);
    options->btnSound->onClick.Invoke();
    EXPECT_TRUE(GUIOptions::isEnableSound);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GUIOptions::keySound), 0);
}

TEST_F(OptionsTest, OnlyAStoredZeroReadsAsOn)
{
    // Neither 2 nor -1 is a value the clicks above store, yet both read as off.
    engine::PlayerPrefs::SetInt(GUIOptions::keyMusic, 2);
    engine::PlayerPrefs::SetInt(GUIOptions::keySound, -1);
    engine::PlayerPrefs::SetInt(GUIOptions::keyHaptic, 0);
    GUIOptions* options = Make();
    EXPECT_FALSE(GUIOptions::isEnableMusic());
    EXPECT_FALSE(GUIOptions::isEnableSound);
    EXPECT_TRUE(GUIOptions::isEnableHaptic);
    EXPECT_FALSE(ShowsOn(options->btnMusic));
    EXPECT_TRUE(ShowsOn(options->btnVibration));
}

TEST_F(OptionsTest, TheBrowserIsOnlyGivenWebPages)
{
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b", "ftp://x.org",
                            "https://x.org/; rm -rf ~", ""}) {
        // Cleared for each address, otherwise the refusal logged for an earlier one would satisfy
        // the check.
        logs.clear();
        EXPECT_FALSE(InAppBrowser::OpenBrowser(url)) << url;
        EXPECT_TRUE(Logged("refused to open")) << url;
    }
}

} // namespace
