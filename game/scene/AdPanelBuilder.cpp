/*
 * Builds the ad screen in code and hands its parts to an AdPanel. The component sits on the canvas
 * object, while everything visible hangs under the AdScreen child. That lets the screen be
 * switched off without switching off the component that controls it.
 */
#include "game/scene/AdPanelBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdPanel.h"
#include "game/scene/ui/UiButton.h"
#include "game/scene/ui/UiKit.h"

void AdPanelBuilder::Build()
{
    // The sorting order has to stay above that of the other canvases, or they would draw over the
    // ad.
    engine::Transform* canvas = UiKit::ScreenCanvas("AdCanvas", kSortingOrder);
    auto* panel = canvas->gameObject()->AddComponent<AdPanel>();
    engine::Transform* screen = UiKit::Fill("AdScreen", canvas)->transform();
    panel->screen = screen->gameObject();
    // An opaque backdrop that swallows every touch meant for the game below.
    UiKit::Stretch(*UiKit::Panel("Backdrop", screen, {}, {0.08f, 0.09f, 0.14f, 1.f})->rectTransform());
    UiKit::Panel("Stage", screen, {UiAnchor::Center, {0.f, 120.f}, {900.f, 900.f}}, {0.2f, 0.34f, 0.55f, 1.f});
    // The texts start empty and are reached through the panel's fields.
    panel->title = UiKit::Label("Title", screen, {UiAnchor::Top, {0.f, -220.f}, {900.f, 120.f}}, "", {88});
    panel->countdown = UiKit::Label("Countdown", screen, {UiAnchor::Center, {0.f, 120.f}, {600.f, 400.f}}, "", {260});
    panel->hint = UiKit::Label("Hint", screen, {UiAnchor::Bottom, {0.f, 420.f}, {1000.f, 160.f}}, "", {44});
    UiKit::Panel("MeterBack", screen, {UiAnchor::Bottom, {0.f, 320.f}, {900.f, 28.f}}, {1.f, 1.f, 1.f, 0.25f});
    // Same place and size as MeterBack, so the back shows as the unfilled part.
    panel->meter =
        UiKit::Meter("Meter", screen, {UiAnchor::Bottom, {0.f, 320.f}, {900.f, 28.f}}, {1.f, 0.62f, 0.1f, 1.f});
    // Offsets run right and up, so both are negative to pull the button in from the top right
    // corner.
    const UiPlace corner{UiAnchor::TopRight, {-UiKit::kEdgeMargin, -UiKit::kEdgeMargin}, {140.f, 140.f}};
    panel->closeButton = UiKit::TextButton("Close", screen, corner, "button", "X");
}
