/*
 * Builds the main scene's canvas, tap prompt and star bar straight from engine components.
 * BuildCanvas comes first, because the transform it returns is the parent that the other two
 * methods take. The prompt's parts are handed to the GameView singleton, while the bar's parts go
 * into a GUIUpStars component created along with them. Small local helpers set the rectangles and
 * make the repeated images.
 */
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
#include "engine/ui/UiPictures.h"
#include "game/play/GUIUpStars.h"
#include "game/play/GameView.h"

using engine::GameObject;
using engine::Vector2;

namespace {
// Adds a new rect transform instead of looking one up, so call it once for each object. Anchors
// and pivot keep their defaults; callers that need others set them afterwards.
engine::RectTransform* Rect(GameObject* go, Vector2 anchoredPosition, Vector2 size)
{
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(anchoredPosition);
    rect->SetSizeDelta(size);
    return rect;
}

// The size delta is measured against the anchors, so with anchors in the parent's corners a delta
// of zero means exactly the parent's size. The anchored position is not touched here, which is why
// callers first pass zero to Rect.
void Stretch(engine::RectTransform* rect)
{
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
}
} // namespace

engine::Transform* UiBuilder::BuildCanvas()
{
    // Each call makes another event system and another canvas, so call it once for a scene.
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
    // The view must exist by now: without it the prompt is still built, but nothing is told of it.
    if (GameView::inst) {
        GameView::inst->TextTap = group;
        GameView::inst->TextTapButton = button;
    }
}

namespace {
// Makes an image that is revealed horizontally as its fill amount rises from 0 to 1. It starts at
// 0, so nothing of it shows at first.
engine::Image* Filled(GameObject* go, engine::Color color)
{
    auto* img = go->AddComponent<engine::Image>();
    img->SetColor(color);
    img->SetType(engine::Image::Type::Filled);
    img->SetFillMethod(engine::FillMethod::Horizontal);
    img->SetFillAmount(0.f);
    img->SetRaycastTarget(false);
    return img;
}

// The height of 20 matches that of the progress lines, which keeps each star centred on its line.
// Stars take no touches.
engine::Transform* Star(GameObject* panel, const std::string& name, float x, const char* picture)
{
    GameObject* star = GameObject::Create(name, panel->transform());
    Rect(star, {x, 20.f}, {90.f, 90.f});
    auto* img = star->AddComponent<engine::Image>();
    img->SetSprite(engine::UiPictures::Get(picture));
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
    return star->transform();
}
} // namespace

// The component is added while its object is inactive, then its fields are filled in, and the
// activation at the end wakes it. A new part has to be built before that last step.
void UiBuilder::BuildStarBar(engine::Transform* canvas)
{
    GameObject* barGo = GameObject::Create("GUIUpStars", canvas);
    barGo->SetActive(false); // the bar wakes with its parts in place
    auto* bar = barGo->AddComponent<GUIUpStars>();
    auto* barRect = Rect(barGo, {0.f, 0.f}, {0.f, 0.f});
    Stretch(barRect);
    GameObject* panel = GameObject::Create("ViewBlockStars", barGo->transform());
    auto* panelRect = Rect(panel, {0.f, 0.f}, {1000.f, 200.f});
    // Anchors and pivot all sit at the top centre, so the panel hangs from the screen's top edge
    // and reaches 200 units down, whatever the screen's size.
    panelRect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    panelRect->SetPivot({0.5f, 1.f});
    bar->viewBlockStars = panelRect;
    engine::Image** lines[] = {&bar->mainLine1, &bar->mainLine2, &bar->mainLine3};
    for (int i = 0; i < 3; ++i) {
        // For i = 1 the centre is -180 + 190 = 10, so the line spans -80 to 100 and its star sits
        // at 100, on the right end. The back plate uses the same x and size, so a full line covers
        // it exactly.
        float x = -180.f + 190.f * static_cast<float>(i);
        GameObject* back = GameObject::Create("LineBack" + std::to_string(i), panel->transform());
        Rect(back, {x, 20.f}, {180.f, 24.f});
        back->AddComponent<engine::Image>()->SetColor({0.f, 0.f, 0.f, 0.35f});
        GameObject* line = GameObject::Create("Line" + std::to_string(i), panel->transform());
        Rect(line, {x, 20.f}, {180.f, 24.f});
        *lines[i] = Filled(line, {1.f, 0.85f, 0.2f, 1.f});
        // The empty star and the yellow one share a place, so the yellow one can stand exactly
        // over the empty one. Equal indexes in the two lists belong to the same line.
        bar->listStar.emplace_back(Star(panel, "Star" + std::to_string(i), x + 90.f, "starEmpty"));
        bar->listStarYellow.emplace_back(Star(panel, "StarYellow" + std::to_string(i), x + 90.f, "star"));
    }
    GameObject* score = GameObject::Create("TextScore", panel->transform());
    Rect(score, {-390.f, 20.f}, {210.f, 90.f});
    bar->textScore = score->AddComponent<engine::Text>();
    bar->textScore->SetFontSize(64);
    // Long songs reach five and six digits: the score shrinks to stay on one line beside the bar.
    bar->textScore->SetResizeTextForBestFit(true);
    // The upper bound equals the font size set above: a short score keeps its full size, and a
    // long one shrinks no further than 24.
    bar->textScore->SetBestFitRange(24, 64);
    bar->textScore->SetAlignment(engine::TextAnchor::MiddleLeft);
    score->AddComponent<engine::Outline>();
    GameObject* pause = GameObject::Create("BtnPause", panel->transform());
    Rect(pause, {430.f, 20.f}, {100.f, 100.f});
    bar->ButtonImage = pause->AddComponent<engine::Image>();
    bar->ButtonImage->SetSprite(engine::UiPictures::Get("button"));
    GameObject* bars = GameObject::Create("PauseSign", pause->transform());
    Stretch(Rect(bars, {0.f, 0.f}, {0.f, 0.f}));
    auto* sign = bars->AddComponent<engine::Text>();
    sign->SetText("II");
    sign->SetFontSize(56);
    sign->SetFontStyle(engine::FontStyle::Bold);
    sign->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The sign lies over the button's face; without this it could catch the touch in the face's
    // place.
    sign->SetRaycastTarget(false);
    bar->btnPause = pause->AddComponent<engine::Button>();
    barGo->SetActive(true);
}
