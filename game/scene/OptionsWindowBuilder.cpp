/*
 * Builds the options screen as two objects under the canvas: a host that carries GUIOptions, and
 * the window whose parts are handed to that component's fields. The host stays inactive until the
 * fields are filled, then it is switched on. Rows take their height from RowY. The privacy address
 * is read by a separate function and passed in by the caller, so Build itself touches no settings
 * file.
 */
#include "game/scene/OptionsWindowBuilder.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/CalibrationWindowBuilder.h"
#include "game/scene/KeyedText.h"
#include "game/scene/ui/UiButton.h"
#include "game/scene/ui/UiKit.h"
#include "game/screens/GUIOptions.h"
#include "game/screens/LocalText.h"
#include <nlohmann/json.hpp>

namespace {
// Object names come from the key: "Music" gives "LabelMusic" and "BtnMusic". The label spans x
// -360 to 100 and the button 130 to 330. The button starts with the "toggleOn" picture whatever
// the stored setting is.
UiButton* SwitchRow(engine::Transform* content, int row, const std::string& key)
{
    const float y = OptionsWindowBuilder::RowY(row);
    UiLabelStyle style{52};
    style.align = engine::TextAnchor::MiddleLeft;
    KeyedText::On(UiKit::Label("Label" + key, content, {UiAnchor::Center, {-130.f, y}, {460.f, 120.f}}, "", style),
                  key);
    return UiKit::Button("Btn" + key, content, {UiAnchor::Center, {230.f, y}, {200.f, 120.f}}, "toggleOn");
}
} // namespace

void OptionsWindowBuilder::Build(engine::Transform* canvas, const std::string& privacyPolicyUrl)
{
    engine::GameObject* host = engine::GameObject::Create("GUIOptions", canvas);
    // Keeps GUIOptions from waking while its window and button pointers are still unset.
    host->SetActive(false);
    auto* options = host->AddComponent<GUIOptions>();
    options->privacyPolicyUrl = privacyPolicyUrl;
    UiWindow w = UiKit::Window("ViewBlockOptions", canvas, kWindowSize, "");
    KeyedText::On(w.title, "Options");
    options->viewBlockOptions = w.root;
    options->FadeWindow = w.group;
    options->MainBox = w.box->transform();
    engine::Transform* content = w.content->transform();
    options->btnMusic = SwitchRow(content, 0, "Music");
    options->btnSound = SwitchRow(content, 1, "Sound");
    options->btnVibration = SwitchRow(content, 2, "Vibration");
    // RowY(3) is 280 - 450 = -170, one step of 150 below the vibration row at -20.
    options->btnCalibration = UiKit::TextButton("BtnCalibration", content,
                                                {UiAnchor::Center, {0.f, RowY(3)}, {660.f, 120.f}}, "buttonGreen", "");
    KeyedText::Inside(options->btnCalibration, "SoundTiming")->SetFontSize(52);
    UiButton* privacy = UiKit::TextButton("BtnPrivacyPolicy", content,
                                          {UiAnchor::Bottom, {0.f, 0.f}, {600.f, UiKit::kButtonHeight}}, "", "");
    UiLabelStyle link{44};
    KeyedText::Inside(privacy, "PrivacyPolicy")->SetFontSize(link.size);
    options->btnPrivacyPolicy = privacy;
    options->btnClose = UiKit::WindowButtons(w, LocalText::Get("Close"), nullptr).first;
    KeyedText::Inside(options->btnClose, "Close");
    // Needs the window built above, because the calibration window is given this window's fade
    // group.
    CalibrationWindowBuilder::Build(canvas, w.group);
    host->SetActive(true);
}

std::string OptionsWindowBuilder::PrivacyPolicyUrl()
{
    auto text = engine::Resources::LoadText("options.json");
    // The false turns exceptions off, so malformed text yields a discarded value. That value, like
    // the null used for a missing file, fails is_object() below and ends in the logged error and
    // the empty string.
    auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // The object test comes first because value() throws on other types. A missing key gives the
    // null default, which is not a string, so it is reported too.
    if (json.is_object() && json.value("privacyPolicyUrl", nlohmann::json()).is_string())
        return json["privacyPolicyUrl"].get<std::string>();
    engine::Debug::LogError("Options: options.json gives no privacy-policy address");
    return {};
}
