/*
 * Builds an inactive window under the canvas and returns pointers to its parts; the caller adds
 * its component, fills it in and then activates `host`.
 */
#include "game/scene/SlidingWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

SlidingWindow SlidingWindow::Build(const std::string& name, engine::Transform* canvas, engine::Vector2 size)
{
    SlidingWindow s;
    engine::RectTransform* root = UiKit::Fill(name, canvas);
    s.host = root->gameObject();
    s.host->SetActive(false);
    s.group = s.host->AddComponent<engine::CanvasGroup>();
    s.tint = UiKit::Tint("Tint", root->transform(), {0.f, 0.f, 0.f, 0.f});
    s.window = UiKit::Window("Panel", root->transform(), size, "");
    // The first image below the kit's window root is its own tint, made before the box. It is
    // cleared so that only `tint`, which does not slide, can darken the screen.
    s.window.root->gameObject()->GetComponentInChildren<engine::Image>(true)->SetColor({0.f, 0.f, 0.f, 0.f});
    return s;
}
