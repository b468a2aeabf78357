#include "game/scene/StartSceneBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/art/GameArt.h"
#include "game/scene/ui/UiKit.h"
#include "game/screens/GUIFadeBack.h"
#include "game/screens/StartSceneSetting.h"
#include "game/screens/StartScreenController.h"

using engine::Vector2;

namespace {
constexpr Vector2 kBarSize{840.f, 56.f};
constexpr engine::Color kWall{0.96f, 0.77f, 0.56f, 1.f}; // the kitchen wall's lower tone
constexpr engine::Color kTrack{0.12f, 0.07f, 0.04f, 0.55f};
constexpr engine::Color kAccent{1.f, 0.604f, 0.18f, 1.f}; // the orange of the game's buttons

// The kitchen backdrop filling the height (its sides run on in the wall's colour on wide
// screens) under the menu's blue tint.
void BuildBackdrop(engine::Transform* canvas)
{
    UiKit::Stretch(*UiKit::Panel("Wall", canvas, {}, kWall)->rectTransform());
    UiKit::Picture("Backdrop", canvas, {UiAnchor::Center, {0.f, 0.f}, {1531.f, 1877.6f}}, "background_SNDW");
    engine::Color tone = GUIFadeBack::kMenuTint;
    tone.a = 0.3f; // lighter than the menu's: nothing lies on it but the name and the bar
    engine::Image* tint = UiKit::Tint("Tint", canvas, tone);
    tint->SetRaycastTarget(false);
}

// The track, and the fill: the same bar in orange behind a mask that the slider widens.
engine::Slider* BuildBar(engine::Transform* canvas)
{
    engine::RectTransform* bar = UiKit::Node("LoadingSlider", canvas, {UiAnchor::Bottom, {0.f, 380.f}, kBarSize});
    UiKit::Picture("Track", bar->transform(), {UiAnchor::Center, {0.f, 0.f}, kBarSize}, "bar")->SetColor(kTrack);
    engine::RectTransform* fill = UiKit::Node("Fill", bar->transform(), {});
    fill->gameObject()->AddComponent<engine::Mask>();
    UiKit::Picture("Bar", fill->transform(), {UiAnchor::Left, {0.f, 0.f}, kBarSize}, "bar")->SetColor(kAccent);
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    slider->SetInteractable(false); // it shows the load; a finger does not move it
    slider->SetFillRect(fill);
    slider->SetValueWithoutNotify(0.f);
    return slider;
}
} // namespace

void StartSceneBuilder::Register()
{
    engine::SceneManager::RegisterScene(kSceneName, [](engine::Scene& scene) { Build(scene); });
}

void StartSceneBuilder::Build(engine::Scene&)
{
    GameArt::Register();
    engine::GameObject::Create("StartSceneSetting")->AddComponent<StartSceneSetting>();
    engine::Transform* canvas = UiKit::ScreenCanvas("Canvas");
    BuildBackdrop(canvas);
    UiKit::Label("Title", canvas, {UiAnchor::Center, {0.f, 170.f}, {960.f, 160.f}}, "ZESTROLLA",
                 {110,
                  engine::FontStyle::Bold,
                  engine::TextAnchor::MiddleCenter,
                  engine::Color::white(),
                  true,
                  {0.12f, 0.07f, 0.04f, 0.8f},
                  4.f});
    engine::Image* notes =
        UiKit::Picture("NotesImage", canvas, {UiAnchor::Center, {0.f, -150.f}, {240.f, 240.f}}, "notes");
    notes->SetColor({kAccent.r, kAccent.g, kAccent.b, 0.5f});
    engine::Slider* slider = BuildBar(canvas);
    engine::Text* text =
        UiKit::Label("LoadingText", canvas, {UiAnchor::Bottom, {0.f, 270.f}, {600.f, 90.f}}, "LOADING", {48});
    // Made inactive so that it wakes with its parts in place.
    engine::GameObject* holder = engine::GameObject::Create("StartScreenController");
    holder->SetActive(false);
    auto* screen = holder->AddComponent<StartScreenController>();
    screen->LoadingSlider = slider;
    screen->NotesImage = notes;
    screen->LoadingText = text;
    holder->SetActive(true);
}
