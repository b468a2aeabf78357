#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "MainSceneWindow.h"
#include "PictureProbe.h"
#include "engine/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/core/DPPoolSceneObject.h"
#include "game/play/BackgroundController.h"
#include "game/play/GameView.h"
#include "game/play/MultiScore.h"
#include "game/play/PopupLabel.h"
#include "game/play/ScoreController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/scene/MainSceneBuilder.h"
#include "game/screens/GUIStartModal.h"
#include "game/screens/Helper.h"
#include "tests/support/ScratchDir.h"

using namespace engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;
const Color kKey{1.f, 0.f, 1.f, 1.f};

float Luminance(Bitmap::Pixel p)
{
    auto linear = [](std::uint8_t v) {
        const float c = static_cast<float>(v) / 255.f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(p.r) + 0.7152f * linear(p.g) + 0.0722f * linear(p.b);
}

float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// One floating text as the picture shows it: the contrast its word has against the pixels just
// around it (the worst twentieth of them, so a stray pixel decides nothing).
struct Measured {
    std::string what;
    int wordPixels = 0;
    float contrast = 0.f;
};

// The floating texts of play over each theme's backdrop in the real renderer: every word, white or
// grey, stands out from what is around it by at least 3:1 (and did not without the halo).
class PopupContrast : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        platform = OpenMainScene(eng, kWidth, kHeight, &error);
        ASSERT_NE(platform, nullptr) << error;
        ASSERT_TRUE(PlayerInfoManager::inst && ScoreController::inst && Helper::inst && GameView::inst);
        camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        GameView::inst->MoveBackgroundGamePos();
        platform->Run(90);
        GUIStartModal::inst->StopFingerAnimation(); // the first launch's lesson put the prompt up
        platform->Run(30);
    }
    void TearDown() override
    {
        Time::SetTimeScale(1.f);
        platform.reset();
    }

    // Where the camera sees `screen` (pixels from the bottom-left) on the play plane.
    Vector3 OnPlay(Vector2 screen) const
    {
        return camera->ScreenToWorldPoint({screen.x, screen.y, -camera->transform()->position().z});
    }

    // Three texts at three of the spots (turned by `round`), the catch's "+n" over the stack, all
    // at the height of their show (scaled in, not yet fading); then the picture is held still.
    std::vector<MultiScore*> ShowAll(int round)
    {
        const Vector2 spots[] = {{150.f, 820.f}, {390.f, 640.f}, {150.f, 460.f},
                                 {390.f, 300.f}, {150.f, 140.f}, {400.f, 60.f}};
        auto spot = [&](int k) { return OnPlay(spots[(round + 2 * k) % 6]); };
        ScoreController* score = ScoreController::inst;
        score->ShowGoodText(false, spot(0) - Vector3::up() * 20.f - Vector3::back() * 50.f);
        score->ShowGoodText(true, spot(1) - Vector3::up() * 20.f - Vector3::back() * 50.f, false);
        score->ShowMoney(16, spot(2) - Vector3::up() * 5.f);
        platform->Run(12);
        score->SetCurrentScore(true); // its show is twice as quick: it starts later to peak with the rest
        platform->Run(12);
        Time::SetTimeScale(0.f);
        platform->Run(1);
        std::vector<MultiScore*> shown;
        DPPoolSceneObject* pool = score->poolScore.get();
        for (int i = 0; i < pool->Spawned(); ++i) shown.push_back(pool->GetSpawned(i)->GetComponent<MultiScore>());
        return shown;
    }

    void HideAll()
    {
        Time::SetTimeScale(1.f);
        ScoreController::inst->poolScore->DespawnAll();
        platform->Run(1);
    }

    static void SetHalo(const std::vector<MultiScore*>& popups, bool on)
    {
        for (MultiScore* p : popups) p->text->gameObject()->GetComponent<Shadow>()->SetEnabled(on);
    }

    // The popup's word (glyphs and their own rim) is where the keyed picture shows the key colour.
    static Measured Measure(const Bitmap& shown, const Bitmap& keyed, MultiScore& popup)
    {
        Measured m;
        m.what = popup.text->text();
        const auto corners = popup.text->rectTransform()->canvasCorners();
        const float scale = popup.text->canvas()->scaleFactor();
        const int x0 = std::max(0, static_cast<int>(corners[0].x * scale) - 4);
        const int x1 = std::min(kWidth - 1, static_cast<int>(corners[2].x * scale) + 4);
        const int y0 = std::max(0, kHeight - 1 - static_cast<int>(corners[2].y * scale) - 4);
        const int y1 = std::min(kHeight - 1, kHeight - 1 - static_cast<int>(corners[0].y * scale) + 4);
        const Bitmap::Pixel key{255, 0, 255, 255};
        auto word = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < kWidth && y < kHeight && PictureProbe::Near(keyed.At(x, y), key, 24);
        };
        // The word's own box inside the label's, then the ring around it.
        int wx0 = x1, wx1 = x0, wy0 = y1, wy1 = y0;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (!word(x, y)) continue;
                wx0 = std::min(wx0, x), wx1 = std::max(wx1, x), wy0 = std::min(wy0, y), wy1 = std::max(wy1, y);
            }
        }
        std::vector<float> inside, around;
        for (int y = wy0 - 3; y <= wy1 + 3; ++y) {
            for (int x = wx0 - 3; x <= wx1 + 3; ++x) {
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                if (word(x, y)) {
                    inside.push_back(Luminance(shown.At(x, y)));
                    continue;
                }
                // Two or three pixels out: past the word's soft edge, where the eye parts word from ground.
                int nearest = 99;
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx)
                        if (word(x + dx, y + dy)) nearest = std::min(nearest, std::max(std::abs(dx), std::abs(dy)));
                if (nearest >= 2 && nearest <= 3) around.push_back(Luminance(shown.At(x, y)));
            }
        }
        m.wordPixels = static_cast<int>(inside.size());
        if (inside.empty() || around.empty()) return m;
        std::nth_element(inside.begin(), inside.begin() + static_cast<std::ptrdiff_t>(inside.size() / 2), inside.end());
        const float text = inside[inside.size() / 2];
        std::vector<float> contrasts;
        for (float l : around) contrasts.push_back(Contrast(text, l));
        std::sort(contrasts.begin(), contrasts.end());
        m.contrast = contrasts[contrasts.size() / 20];
        return m;
    }

    std::vector<Measured> MeasureAll(const std::vector<MultiScore*>& popups, const std::string& picture)
    {
        platform->Run(1);
        const Bitmap shown = platform->Capture();
        if (!picture.empty()) {
            std::string error;
            EXPECT_TRUE(PngFile::Save(shown, PictureProbe::PicturesDir() + "/" + picture, &error)) << error;
        }
        std::vector<Color> texts, rims;
        for (MultiScore* p : popups) {
            texts.push_back(p->text->color());
            rims.push_back(p->outline->effectColor());
            p->text->SetColor(kKey);
            p->outline->SetEffectColor(kKey);
        }
        platform->Run(1);
        const Bitmap keyed = platform->Capture();
        std::vector<Measured> out;
        for (std::size_t i = 0; i < popups.size(); ++i) {
            out.push_back(Measure(shown, keyed, *popups[i]));
            popups[i]->text->SetColor(texts[i]);
            popups[i]->outline->SetEffectColor(rims[i]);
        }
        return out;
    }

    Engine eng;
    std::unique_ptr<DesktopPlatform> platform;
    Camera* camera = nullptr;
};

TEST_F(PopupContrast, EveryFloatingTextStandsOutOnEveryBackdrop)
{
    const char* themes[] = {"SNDW", "FRUIT", "SUSHI", "BURGER", "CAKE"}; // the layout helper's order
    ASSERT_EQ(Helper::inst->listBackground.size(), 5u);
    float worst = 99.f, worstWithout = 99.f;
    std::string worstWhat;
    for (std::size_t t = 0; t < 5; ++t) {
        BackgroundController::inst->SetBackground(Helper::inst->listBackground[t], 0.f);
        platform->Run(5);
        for (int round = 0; round < 6; ++round) {
            const std::vector<MultiScore*> popups = ShowAll(round);
            ASSERT_EQ(popups.size(), 4u);
            const std::string name = std::string("popups-") + themes[t];
            for (const Measured& m : MeasureAll(popups, round == 0 ? name + ".png" : "")) {
                ASSERT_GT(m.wordPixels, 100) << themes[t] << " \"" << m.what << "\" round " << round;
                EXPECT_GE(m.contrast, 3.f) << themes[t] << " \"" << m.what << "\" round " << round;
                if (m.contrast < worst) worstWhat = std::string(themes[t]) + " \"" + m.what + "\"";
                worst = std::min(worst, m.contrast);
            }
            SetHalo(popups, false);
            for (const Measured& m : MeasureAll(popups, round == 0 ? name + "-bare.png" : ""))
                worstWithout = std::min(worstWithout, m.contrast);
            SetHalo(popups, true);
            HideAll();
        }
    }
    std::printf("floating texts: worst contrast %.2f:1 with the halo (%s), %.2f:1 without\n", worst, worstWhat.c_str(),
                worstWithout);
    // The measure sees the fault it is here for: without the halo some words are lost.
    EXPECT_LT(worstWithout, 2.f);
}

} // namespace
