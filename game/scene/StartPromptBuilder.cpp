/*
 * Assembles the start prompt under an inactive root: the caption, the finger, an empty parent for
 * the arrows and a pool to draw them from. The fields of GUIStartModal are set before the root is
 * activated, so the component wakes with them in place. The pool is an object of its own, made
 * without the canvas as parent.
 */
#include "game/scene/StartPromptBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPictures.h"
#include "game/core/DPPoolSceneObject.h"
#include "game/scene/KeyedText.h"
#include "game/scene/ui/UiKit.h"
#include "game/screens/GUIStartModal.h"
#include "game/screens/LittleArrowStartModal.h"

namespace {
constexpr engine::Vector2 kArrowSize{110.f, 110.f};

// Returns a recipe, not an arrow: the function adds the components to whichever root it is given.
// It captures nothing, so it may outlive this call.
engine::Prefab ArrowTemplate()
{
    return {"LittleArrow", [](engine::GameObject& root) {
                UiPlace{UiAnchor::Center, {0.f, 0.f}, kArrowSize}.ApplyTo(*root.AddComponent<engine::RectTransform>());
                auto* arrow = root.AddComponent<LittleArrowStartModal>();
                arrow->img = root.AddComponent<engine::Image>();
                // Touches pass through the arrows to what lies beneath them.
                arrow->img->SetRaycastTarget(false);
                arrow->img->SetPreserveAspect(true);
                arrow->pictureLeft = engine::UiPictures::Get("arrowLeft");
                arrow->pictureRight = engine::UiPictures::Get("arrowRight");
            }};
}
} // namespace

void StartPromptBuilder::Build(engine::Transform* canvas)
{
    engine::RectTransform* root = UiKit::Fill("GUIStartModal", canvas);
    root->gameObject()->SetActive(false);
    auto* prompt = root->gameObject()->AddComponent<GUIStartModal>();
    UiLabelStyle caption{72};
    prompt->text = KeyedText::On(
        UiKit::Label("Caption", root->transform(), {UiAnchor::Center, {0.f, 60.f}, {960.f, 220.f}}, "", caption),
        "DragToStart");
    // This node serves as the arrows' origin rather than as something to see. At -330 it sits 50
    // units above the finger's centre at -380.
    engine::RectTransform* arrows =
        UiKit::Node("Arrows", root->transform(), {UiAnchor::Center, {0.f, -330.f}, {10.f, 10.f}});
    prompt->parentForArrow = arrows->transform();
    prompt->finger =
        UiKit::Picture("Finger", root->transform(), {UiAnchor::Center, {0.f, -380.f}, {200.f, 240.f}}, "finger");
    DPPoolSettings settings;
    settings.Template = ArrowTemplate();
    settings.Preload = 8;
    // The settings go in as an argument of AddComponent, so the template and the preload count
    // must be set before this line.
    prompt->poolArrows = engine::GameObject::Create("PoolArrows")->AddComponent<DPPoolSceneObject>(settings);
    prompt->startOffset = 70.f;
    prompt->distance = 160.f;
    root->gameObject()->SetActive(true);
}
