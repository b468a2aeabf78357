/*
 * Puts a translucent panel, a text block and a row of three buttons on a canvas of its own. The
 * buttons call plain functions of DebugConsole, so they need no console object to be captured. The
 * DebugConsole component goes on the canvas object itself and is given the text block, and the
 * whole tree is returned switched off for the caller to show.
 */
#include "game/scene/DebugConsoleBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/scene/ui/UiButton.h"
#include "game/scene/ui/UiKit.h"
#include "game/services/DebugConsole.h"

namespace {
// The log text gets 900 - 170 = 730 units of this; the rest leaves room for the 110-unit buttons
// along the bottom.
constexpr float kPanelHeight = 900.f;
// With centres 330 apart, 310-wide buttons leave gaps of 20.
constexpr float kButtonWidth = 310.f;

void CommandButton(const char* name, engine::Transform* panel, float x, const char* text, void (*command)())
{
    UiKit::TextButton(name, panel, {UiAnchor::Bottom, {x, 24.f}, {kButtonWidth, 110.f}}, "buttonGrey", text,
                      [command] { command(); });
}
} // namespace

engine::GameObject* DebugConsoleBuilder::Build()
{
    engine::Transform* canvas = UiKit::ScreenCanvas("GMCommand", kSortingOrder);
    engine::Image* panel = UiKit::Panel("ConsolePanel", canvas, {UiAnchor::Top, {0.f, -20.f}, {1020.f, kPanelHeight}},
                                        {0.f, 0.f, 0.f, 0.75f});
    panel->SetRaycastTarget(false); // the game under it still takes the finger
    UiLabelStyle small{30, engine::FontStyle::Normal, engine::TextAnchor::UpperLeft};
    small.rim = false;
    engine::Text* lines = UiKit::Label("ConsoleLines", panel->transform(),
                                       {UiAnchor::Top, {0.f, -20.f}, {980.f, kPanelHeight - 170.f}}, "", small);
    CommandButton("BtnHouseAds", panel->transform(), -330.f, "ADS", &DebugConsole::StartHouseAds);
    CommandButton("BtnReminder", panel->transform(), 0.f, "REMIND", &DebugConsole::FireReminder);
    CommandButton("BtnFetchConfig", panel->transform(), 330.f, "FETCH", &DebugConsole::FetchRemoteConfig);
    auto* console = canvas->gameObject()->AddComponent<DebugConsole>();
    console->lines = lines;
    canvas->gameObject()->SetActive(false);
    return canvas->gameObject();
}
