#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "PictureProbe.h"
#include "engine/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/PngFile.h"
#include "engine/scene/Find.h"
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/scene/Launch.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/LocalText.h"
#include "game/screens/StartScreenController.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Tolerances.h"

using namespace engine;

namespace {
// Every label a player can see now, under `root` (null: anywhere).
std::set<std::string> Shown(const Component* root)
{
    std::set<std::string> texts;
    for (Text* t : root ? root->GetComponentsInChildren<Text>(false) : FindObjectsOfType<Text>())
        if (t->enabled() && t->EffectiveColor().a > 0.9f && !t->text().empty()) texts.insert(t->text());
    return texts;
}

// A point of a rectangle on the screen: (0, 0.5) is the middle of its left edge.
Vector2 OnScreen(const RectTransform& rect, Vector2 at)
{
    const auto c = rect.canvasCorners(); // bottom-left, top-left, top-right, bottom-right
    const Vector2 p{c[0].x + (c[2].x - c[0].x) * at.x, c[0].y + (c[2].y - c[0].y) * at.y};
    return rect.GetComponentInParent<Canvas>()->CanvasToScreen(p);
}

bool Orange(Bitmap::Pixel p) { return p.r > 200 && p.g > 110 && p.g < 190 && p.b < 90; }

void Save(const Bitmap& frame, const std::string& name)
{
    std::string error;
    EXPECT_TRUE(PngFile::Save(frame, PictureProbe::PicturesDir() + "/" + name + ".png", &error)) << error;
}
} // namespace

// The game's launch in a real window under Xvfb: the loading screen with its texts and its bar
// filling, then the menu.
TEST(LaunchScreen, TheLoadingScreenShowsItsBarFillingAndThenTheMenu)
{
    Application::SetPersistentDataPath(zs_test::ScratchDir());
    PlayerPrefs::SetString("Tutorial", "true"); // no lesson starting over the menu
    Engine eng;
    DesktopOptions options;
    options.fixedStep = true;
    options.sound = false;
    std::string error;
    auto platform = DesktopPlatform::Open(eng, options, &error);
    ASSERT_NE(platform, nullptr) << error;
    int frame = 0;
    bool early = false, late = false;
    ASSERT_TRUE(Launch::Run([&] {
        const float dt = platform->RunFrame();
        ++frame;
        auto* screen = FindObjectOfType<StartScreenController>();
        if (screen == nullptr) return dt;
        const auto* bar = screen->LoadingSlider->GetComponent<RectTransform>();
        if (frame == 120) { // 2 s in: a sliver of the bar
            const Bitmap picture = platform->Capture();
            Save(picture, "launch-loading");
            const auto texts = Shown(nullptr);
            EXPECT_TRUE(texts.count("ZESTROLLA") && texts.count("LOADING"));
            EXPECT_GT(PictureProbe(picture).DistinctColors(), 20);
            EXPECT_EQ(PictureProbe(picture).Count(OnScreen(*bar, {0.5f, 0.5f}), 3, Orange), 0) << "half way: not yet";
            early = true;
        }
        if (frame == 236) { // 3.93 s: the creep is over, nine tenths of the bar are orange
            const Bitmap picture = platform->Capture();
            Save(picture, "launch-loaded");
            const PictureProbe probe(picture);
            EXPECT_GE(screen->LoadingSlider->value(), 0.9f - zs_test::kFloatAfterSteps);
            EXPECT_GT(probe.Count(OnScreen(*bar, {0.8f, 0.5f}), 3, Orange), 40) << "filled part";
            EXPECT_EQ(probe.Count(OnScreen(*bar, {0.97f, 0.5f}), 3, Orange), 0) << "the track beyond the fill";
            late = true;
        }
        return dt;
    }));
    EXPECT_TRUE(early && late);
    EXPECT_GE(frame, 252) << "at least 4.2 s of loading screen";
    platform->Run(40);
    ASSERT_TRUE(GUIMainMenu::inst);
    EXPECT_TRUE(Shown(GUIMainMenu::inst->panelMainMenu).count(LocalText::Get("Play")));
    Save(platform->Capture(), "launch-menu");
    platform.reset();
    PlayerPrefs::Close();
}
