/*
 * Builds the run's top bar under an inactive root, stores pointers to the parts in a GUIUpStars
 * component and activates the root last. The parts are placed by their offset from the centre of
 * one 1000 by 200 panel, and the lines, the score and the pause button share a single row on it.
 * Each helper writes its own fields of the bar, and none of them reads what another has set.
 */
#include "game/scene/StarBarBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/play/GUIUpStars.h"
#include "game/scene/ui/UiButton.h"
#include "game/scene/ui/UiKit.h"

namespace {
constexpr float kRowY = 20.f;
constexpr engine::Vector2 kLineSize{180.f, 24.f};
constexpr engine::Vector2 kStarSize{90.f, 90.f};
constexpr engine::Color kLineBack{0.f, 0.f, 0.f, 0.35f};
constexpr engine::Color kLineGold{1.f, 0.85f, 0.2f, 1.f};

// Only x and the size vary between parts; the shared height is 20 units above the panel's middle.
UiPlace OnRow(float x, engine::Vector2 size) { return {UiAnchor::Center, {x, kRowY}, size}; }

void BuildLines(GUIUpStars& bar, engine::Transform* panel)
{
    // The bar keeps its lines in three separate fields, so their addresses are gathered here to
    // let the loop assign them by index.
    engine::Image** lines[] = {&bar.mainLine1, &bar.mainLine2, &bar.mainLine3};
    for (int i = 0; i < 3; ++i) {
        const float x = -180.f + 190.f * static_cast<float>(i);
        const std::string n = std::to_string(i);
        UiKit::Panel("LineBack" + n, panel, OnRow(x, kLineSize), kLineBack);
        *lines[i] = UiKit::Meter("Line" + n, panel, OnRow(x, kLineSize), kLineGold);
        // Adding 90, half a line's width, centres the star on the line's right end. Both lists
        // grow in the same pass, so one index means the same star in each.
        bar.listStar.emplace_back(
            UiKit::Picture("Star" + n, panel, OnRow(x + 90.f, kStarSize), "starEmpty")->transform());
        bar.listStarYellow.emplace_back(
            UiKit::Picture("StarYellow" + n, panel, OnRow(x + 90.f, kStarSize), "star")->transform());
    }
}

void BuildScore(GUIUpStars& bar, engine::Transform* panel)
{
    UiLabelStyle style = UiLabelStyle::ThinRim(64, engine::FontStyle::Normal);
    style.align = engine::TextAnchor::MiddleLeft;
    // The box spans -495 to -285, which ends 15 units before the first line starts at -270.
    bar.textScore = UiKit::Label("TextScore", panel, OnRow(-390.f, {210.f, 90.f}), "", style);
    // Long songs reach five and six digits: the score shrinks to stay on one line beside the bar.
    bar.textScore->SetResizeTextForBestFit(true);
    // Replaces the range that Label has already set from the font size.
    bar.textScore->SetBestFitRange(24, 64);
}

void BuildPause(GUIUpStars& bar, engine::Transform* panel)
{
    UiButton* pause = UiKit::Button("BtnPause", panel, OnRow(430.f, {100.f, 100.f}), "button");
    bar.btnPause = pause;
    // UiKit::Button puts an image on the button's own object, so this lookup finds it.
    bar.ButtonImage = pause->gameObject()->GetComponent<engine::Image>();
    UiLabelStyle sign{UiKit::kSignSize};
    sign.rim = false;
    // The empty place is only a starting point: Stretch overwrites it so that the sign covers the
    // whole button.
    UiKit::Stretch(*UiKit::Label("PauseSign", pause->transform(), {}, "II", sign)->rectTransform());
}
} // namespace

void StarBarBuilder::Build(engine::Transform* canvas)
{
    engine::RectTransform* root = UiKit::Fill("GUIUpStars", canvas);
    engine::GameObject* barGo = root->gameObject();
    barGo->SetActive(false); // the bar wakes with its parts in place
    auto* bar = barGo->AddComponent<GUIUpStars>();
    bar->viewBlockStars =
        UiKit::Node("ViewBlockStars", barGo->transform(), {UiAnchor::Top, {0.f, 0.f}, {1000.f, 200.f}});
    engine::Transform* panel = bar->viewBlockStars->transform();
    BuildLines(*bar, panel);
    BuildScore(*bar, panel);
    BuildPause(*bar, panel);
    barGo->SetActive(true);
}
