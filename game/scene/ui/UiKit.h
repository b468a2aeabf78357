#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/scene/Color.h"
#include "engine/ui/Text.h"
#include "game/scene/ui/UiPlace.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Transform;
} // namespace engine

class UiButton;

// How a label reads: bold white type with a dark rim by default, so that it stands out on any
// backdrop. Sizes in canvas units: titles 88-110, buttons 64-72, body 44-52, small print 36.
struct UiLabelStyle {
    int size = 48;
    engine::FontStyle weight = engine::FontStyle::Bold;
    engine::TextAnchor align = engine::TextAnchor::MiddleCenter;
    engine::Color color = engine::Color::white();
    bool rim = true;
    engine::Color rimColor{0.12f, 0.07f, 0.04f, 0.7f};
    float rimWidth = 3.f;
    // A text too long for its box (a longer language, a big number) shrinks until it fits, down
    // to this size; 0 takes the kit's floor: half the size, never below small print.
    int shrinkTo = 0;

    // The ink of texts on a light panel or card.
    static constexpr engine::Color kInk{0.16f, 0.11f, 0.09f, 1.f};
    static constexpr int kSmallPrint = 36;
    // The least size a label of `size` shrinks to when `shrinkTo` leaves it to the kit.
    static constexpr int FitFloor(int size) { return size < kSmallPrint ? size : std::max(kSmallPrint, size / 2); }

    // Fitted into its box: a text too long for it shrinks, down to small print.
    static UiLabelStyle Fitted(int size, engine::Color color = engine::Color::white())
    {
        UiLabelStyle style{size};
        style.color = color;
        style.shrinkTo = kSmallPrint;
        return style;
    }
    // Fitted ink without a rim, for light panels and cards.
    static UiLabelStyle Ink(int size, engine::TextAnchor align = engine::TextAnchor::MiddleCenter)
    {
        UiLabelStyle style = Fitted(size, kInk);
        style.align = align;
        style.rim = false;
        return style;
    }

    // The run's own labels (score, the final show's prompt) as they have always looked: a thin
    // half-dark rim one unit wide.
    static UiLabelStyle ThinRim(int size, engine::FontStyle weight)
    {
        UiLabelStyle style{size, weight};
        style.rimColor = {0.f, 0.f, 0.f, 0.5f};
        style.rimWidth = 1.f;
        return style;
    }
};

// A window as UiKit::Window builds it: everything under `root` (whose group fades and locks the
// whole window), the rounded box, its title, the area for the content between the title and the
// buttons, and the row the buttons go in.
struct UiWindow {
    engine::RectTransform* root = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Image* box = nullptr;
    engine::Text* title = nullptr;
    engine::RectTransform* content = nullptr;
    engine::RectTransform* buttonRow = nullptr;
};

// The small kit the screens are built with. Each call makes one named object under `parent`
// (a canvas or anything below one) and returns the part a screen keeps. Measures are canvas
// units of the reference canvas (1060.2 x 1877.6).
//
//     engine::Transform* canvas = UiKit::ScreenCanvas("Canvas");
//     UiWindow w = UiKit::Window("WindowPause", canvas, {860.f, 900.f}, "PAUSE");
//     UiKit::Label("Hint", w.content->transform(), {UiAnchor::Top, {0.f, -20.f}, {760.f, 120.f}}, "Tap to go on", {44});
//     UiKit::WindowButtons(w, "GO ON", [] { ... }, "MENU", [] { ... });
class UiKit {
public:
    // The least distance between the screen's edge and a control.
    static constexpr float kEdgeMargin = 32.f;
    static constexpr float kButtonHeight = 130.f;
    static constexpr int kTitleSize = 96;
    static constexpr int kButtonTextSize = 64;
    // A sign on a small square button (the options' menu sign, the pause sign) and a badge's word.
    static constexpr int kIconTextSize = 72;
    static constexpr int kSignSize = 56;
    static constexpr int kBadgeTextSize = 48;
    // The type sizes the menu's first frame shows besides its cards (the windows waiting off the
    // screen included): the loading screen loads their glyphs ahead, so the builders take their
    // sizes from here.
    static constexpr int kMenuTypeSizes[] = {kTitleSize, kIconTextSize,  kButtonTextSize,
                                             kSignSize,  kBadgeTextSize, UiLabelStyle::kSmallPrint};
    // The light panel of cards and notices, and the gold of money and stars.
    static constexpr engine::Color kPanelColor{1.f, 0.97f, 0.9f, 1.f};
    static constexpr engine::Color kGold{1.f, 0.8f, 0.2f, 1.f};
    // What a window's tint behind it defaults to.
    static constexpr engine::Color kWindowTint{0.f, 0.f, 0.f, 0.6f};

    // The event system that turns touches into presses (one per scene) and a screen-filling canvas.
    static void EventSystem();
    static engine::Transform* ScreenCanvas(const std::string& name, int sortingOrder = 0);

    // An empty rectangle at `place`.
    static engine::RectTransform* Node(const std::string& name, engine::Transform* parent, const UiPlace& place);
    // An empty rectangle covering its parent.
    static engine::RectTransform* Fill(const std::string& name, engine::Transform* parent);
    static void Stretch(engine::RectTransform& rect);

    // A plain coloured box; it takes touches (so it can block what lies under it).
    static engine::Image* Panel(const std::string& name, engine::Transform* parent, const UiPlace& place,
                                engine::Color color);
    // One of the interface pictures by name, kept in proportion; it takes no touches. An empty
    // name leaves it blank for its screen to fill in.
    static engine::Image* Picture(const std::string& name, engine::Transform* parent, const UiPlace& place,
                                  const std::string& picture);
    // A bar filled from the left by its image's fill amount (0 at first); it takes no touches.
    static engine::Image* Meter(const std::string& name, engine::Transform* parent, const UiPlace& place,
                                engine::Color color);
    // Labels take no touches.
    static engine::Text* Label(const std::string& name, engine::Transform* parent, const UiPlace& place,
                               const std::string& text, const UiLabelStyle& style);
    // A button showing `picture` (null for an invisible one, as a tap area); `onClick` is added to its listeners.
    static UiButton* Button(const std::string& name, engine::Transform* parent, const UiPlace& place,
                            const std::string& picture, std::function<void()> onClick = {});
    // Makes an object that already shows a picture (a card, say) a button of the kit.
    static UiButton* ButtonOn(engine::GameObject& go, std::function<void()> onClick = {});
    // A button with a word on it (button type, 64 units unless `textSize` says otherwise).
    static UiButton* TextButton(const std::string& name, engine::Transform* parent, const UiPlace& place,
                                const std::string& picture, const std::string& text, std::function<void()> onClick = {},
                                int textSize = kButtonTextSize);

    // The whole-screen tint behind a window; it swallows the touches meant for what lies under it.
    static engine::Image* Tint(const std::string& name, engine::Transform* parent, engine::Color color = kWindowTint);
    // A window in the middle of `parent`: tint, rounded box with its shadow and the title.
    static UiWindow Window(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                           const std::string& title);
    // At most two buttons side by side at the bottom of the window: the main action on the right,
    // wider and in the accent orange, the second one grey; without `secondText` the main one sits alone in the middle.
    // Gives the main button and the second one (null without it).
    static std::pair<UiButton*, UiButton*> WindowButtons(const UiWindow& window, const std::string& mainText,
                                                         std::function<void()> onMain,
                                                         const std::string& secondText = {},
                                                         std::function<void()> onSecond = {});
};
