#include "game/scene/UiBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/GameView.h"

using engine::GameObject;
using engine::Vector2;

namespace {
engine::RectTransform* Rect(GameObject* go, Vector2 anchoredPosition, Vector2 size)
{
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(anchoredPosition);
    rect->SetSizeDelta(size);
    return rect;
}

void Stretch(engine::RectTransform* rect)
{
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
}
} // namespace

engine::Transform* UiBuilder::BuildCanvas()
{
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    Stretch(Rect(canvas, {0.f, 0.f}, {0.f, 0.f}));
    return canvas->transform();
}

void UiBuilder::BuildTapPrompt(engine::Transform* canvas)
{
    GameObject* prompt = GameObject::Create("TextTap", canvas);
    Rect(prompt, {0.f, -300.f}, {760.f, 300.f});
    auto* group = prompt->AddComponent<engine::CanvasGroup>();
    auto* hit = prompt->AddComponent<engine::Image>();
    hit->SetColor({1.f, 1.f, 1.f, 0.f}); // an invisible area that takes the tap
    auto* button = prompt->AddComponent<engine::Button>();
    GameObject* label = GameObject::Create("Label", prompt->transform());
    Stretch(Rect(label, {0.f, 0.f}, {0.f, 0.f}));
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("TAP!");
    text->SetFontSize(150);
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->AddComponent<engine::Outline>();
    if (GameView::inst) {
        GameView::inst->TextTap = group;
        GameView::inst->TextTapButton = button;
    }
}
