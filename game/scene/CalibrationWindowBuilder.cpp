/*
 * Builds the tap-along window and wires its parts into a GUICalibration, which is returned. The
 * component lives on a host object of its own beside the window, not inside it, so hiding the
 * window leaves the component running. Fixed texts get a key through KeyedText, while the tap
 * count and the result start empty.
 */
#include "game/scene/CalibrationWindowBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/KeyedText.h"
#include "game/scene/ui/UiButton.h"
#include "game/scene/ui/UiKit.h"
#include "game/screens/GUICalibration.h"
#include "game/screens/LocalText.h"

namespace {
constexpr engine::Color kMeterBack{0.f, 0.f, 0.f, 0.25f};
constexpr engine::Color kMeterFill{1.f, 0.62f, 0.15f, 1.f};
constexpr engine::Vector2 kMeterSize{640.f, 40.f};
} // namespace

GUICalibration* CalibrationWindowBuilder::Build(engine::Transform* canvas, engine::CanvasGroup* behind)
{
    engine::GameObject* host = engine::GameObject::Create("GUICalibration", canvas);
    // The host stays inactive until the end of the method, so the component does not come alive
    // with its fields still unset.
    host->SetActive(false);
    auto* screen = host->AddComponent<GUICalibration>();
    UiWindow w = UiKit::Window("ViewBlockCalibration", canvas, kWindowSize, "");
    KeyedText::On(w.title, "Calibration");
    screen->viewBlock = w.root;
    screen->FadeWindow = w.group;
    screen->MainBox = w.box->transform();
    // This group belongs to another window and is merely referred to here.
    screen->behind = behind;
    engine::Transform* content = w.content->transform();
    KeyedText::On(UiKit::Label("Hint", content, {UiAnchor::Top, {0.f, 0.f}, {760.f, 200.f}}, "", {44}),
                  "CalibrationHint");
    screen->textTaps = UiKit::Label("Taps", content, {UiAnchor::Center, {0.f, 50.f}, {760.f, 110.f}}, "", {72});
    // Drawn at the same spot and size as the meter below, as its dark back; it lets touches
    // through.
    UiKit::Panel("TrackBack", content, {UiAnchor::Center, {0.f, -60.f}, kMeterSize}, kMeterBack)
        ->SetRaycastTarget(false);
    screen->meterTrack = UiKit::Meter("Track", content, {UiAnchor::Center, {0.f, -60.f}, kMeterSize}, kMeterFill);
    screen->textResult = UiKit::Label("Result", content, {UiAnchor::Bottom, {0.f, 0.f}, {760.f, 200.f}}, "", {44});
    screen->btnClose = UiKit::WindowButtons(w, LocalText::Get("Close"), nullptr).first;
    // The button was made with the current text; the key is attached to the label inside it.
    KeyedText::Inside(screen->btnClose, "Close");
    host->SetActive(true);
    return screen;
}
