/*
 * Builds the result window on top of a SlidingWindow, which supplies the host, the fade group, the
 * tint and the framed window. GUIResultWindow is added to the host, and the helpers then create
 * the stars, the money row and the suggestion card, storing pointers in it as they go. Texts with
 * a fixed wording are bound to keys, while the song name, scores, money and suggestion are left
 * for the component to fill. The host is switched on last, when the fields are set.
 */
#include "game/scene/ResultWindowBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/KeyedText.h"
#include "game/scene/SlidingWindow.h"
#include "game/scene/ui/UiButton.h"
#include "game/scene/ui/UiKit.h"
#include "game/screens/GUIResultWindow.h"
#include "game/screens/LocalText.h"

namespace {
// Colours the money amount; the other texts here keep their style's own colour.
constexpr engine::Color kGold{1.f, 0.85f, 0.2f, 1.f};

// Adds the empty and yellow star of one place at the same index, so listStar[i] and
// listStarYellow[i] belong together.
void BuildStars(GUIResultWindow& window, engine::Transform* content)
{
    for (int i = 0; i < 3; ++i) {
        // Gives x -170, 0 and 170. The middle star sits 30 units higher than its neighbours, which
        // makes a shallow arch.
        const UiPlace at{UiAnchor::Top, {-170.f + 170.f * static_cast<float>(i), i == 1 ? 0.f : -30.f}, {150.f, 150.f}};
        const std::string n = std::to_string(i);
        window.listStar.emplace_back(UiKit::Picture("Star" + n, content, at, "starEmpty")->transform());
        // Shares the empty star's place and is created after it, so it covers the empty one when
        // shown.
        window.listStarYellow.emplace_back(UiKit::Picture("StarYellow" + n, content, at, "star")->transform());
    }
}

// The row is laid out from the centre: coin from x -275 to -185, amount from -180 to 160, video
// button from 180 to 380. A wider amount would run into the button.
void BuildMoney(GUIResultWindow& window, engine::Transform* content)
{
    UiKit::Picture("Coin", content, {UiAnchor::Center, {-230.f, -60.f}, {90.f, 90.f}}, "coin");
    UiLabelStyle money{72};
    money.color = kGold;
    money.align = engine::TextAnchor::MiddleLeft;
    window.textMoney =
        UiKit::Label("TextMoney", content, {UiAnchor::Center, {-10.f, -60.f}, {340.f, 110.f}}, "", money);
    UiButton* video =
        UiKit::Button("BtnAdsForMoney", content, {UiAnchor::Center, {280.f, -60.f}, {200.f, 130.f}}, "buttonGreen");
    UiKit::Picture("Video", video->transform(), {UiAnchor::Left, {20.f, 0.f}, {80.f, 80.f}}, "video");
    KeyedText::On(UiKit::Label("Bonus", video->transform(), {UiAnchor::Right, {-16.f, 0.f}, {90.f, 90.f}}, "",
                               {UiKit::kBadgeTextSize}),
                  "VideoBonus");
    window.btnAdsForMoney = video;
}

// The card lies at the bottom of the content and is mostly see-through. Its texts and play button
// are children of it, so moving or hiding the card through parentForOneCardSong takes them along.
void BuildCard(GUIResultWindow& window, engine::Transform* content)
{
    engine::Image* card = UiKit::Panel("ParentForOneCardSong", content, {UiAnchor::Bottom, {0.f, 0.f}, {780.f, 190.f}},
                                       {1.f, 1.f, 1.f, 0.22f});
    window.parentForOneCardSong = card->rectTransform();
    UiLabelStyle small{UiLabelStyle::kSmallPrint};
    small.align = engine::TextAnchor::UpperLeft;
    KeyedText::On(
        UiKit::Label("NextSong", card->transform(), {UiAnchor::TopLeft, {30.f, -16.f}, {400.f, 50.f}}, "", small),
        "NextSong");
    UiLabelStyle title{44};
    title.align = engine::TextAnchor::MiddleLeft;
    window.textSuggestion =
        UiKit::Label("TextSuggestion", card->transform(), {UiAnchor::Left, {30.f, -20.f}, {470.f, 100.f}}, "", title);
    // Song names vary in length: a long one shrinks from 44 down to 36 to stay clear of the play
    // button.
    window.textSuggestion->SetResizeTextForBestFit(true);
    window.textSuggestion->SetBestFitRange(36, 44);
    UiButton* play = UiKit::TextButton("BtnSuggestion", card->transform(),
                                       {UiAnchor::Right, {-24.f, 0.f}, {230.f, UiKit::kButtonHeight}}, "button", "");
    KeyedText::Inside(play, "Play");
    window.btnSuggestion = play;
}
} // namespace

void ResultWindowBuilder::Build(engine::Transform* canvas)
{
    SlidingWindow s = SlidingWindow::Build("GUIResultWindow", canvas, kWindowSize);
    const UiWindow& w = s.window;
    // The helpers below write into this component, so it has to be added before they run.
    auto* window = s.host->AddComponent<GUIResultWindow>();
    window->ToAlphaGroup = s.group;
    window->tint = s.tint;
    window->panelResultWindow = w.root;
    window->textNameTrack = w.title;
    // The window's own title doubles as the song name. It starts at 64 and may shrink to 40 for
    // long names.
    w.title->SetFontSize(64);
    w.title->SetResizeTextForBestFit(true);
    w.title->SetBestFitRange(40, 64);
    engine::Transform* content = w.content->transform();
    BuildStars(*window, content);
    window->textNewScore =
        UiKit::Label("TextNewScore", content, {UiAnchor::Top, {0.f, -190.f}, {820.f, 80.f}}, "", {48});
    window->textScore = UiKit::Label("TextScore", content, {UiAnchor::Top, {0.f, -280.f}, {820.f, 130.f}}, "", {110});
    BuildMoney(*window, content);
    BuildCard(*window, content);
    // The pair comes back in the order of the labels passed, so the first button is replay and the
    // second goes to the menu.
    auto [replay, menu] = UiKit::WindowButtons(w, LocalText::Get("Replay"), nullptr, LocalText::Get("Menu"), nullptr);
    window->btnReplay = replay;
    window->btnGoMainMenu = menu;
    KeyedText::Inside(replay, "Replay");
    KeyedText::Inside(menu, "Menu");
    // Comes last so that the component starts with its stars, texts and buttons in place.
    s.host->SetActive(true);
}
