/*
 * Sets up the floating score texts: a canvas for the labels, and a pool whose template builds one
 * popup object together with its label. The popup objects belong to the pool, while their labels
 * sit under the canvas, tied to them through the pointers in MultiScore and PopupLabel. The pool
 * is finally stored in the score controller, which therefore has to exist before Build runs.
 */
#include "game/scene/PopupBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPictures.h"
#include "game/core/DPPoolSceneObject.h"
#include "game/play/MultiScore.h"
#include "game/play/PopupLabel.h"
#include "game/play/PopupLayout.h"
#include "game/play/ScoreController.h"

using engine::GameObject;
using engine::Vector2;

namespace {
// Both anchor corners get the same point, so the size delta is the rectangle's real size and the
// position is measured from that point of the parent.
engine::RectTransform* Place(GameObject* go, Vector2 anchors, Vector2 position, Vector2 size)
{
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchors, anchors);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// The label: a bold white word with a grey rim on a dark halo (readable on every backdrop),
// and the coin left of it for money.
engine::RectTransform* BuildLabel(engine::Transform* canvas, MultiScore& popup)
{
    GameObject* label = GameObject::Create("PopupLabel", canvas);
    // Anchored to the canvas's bottom left corner, so a label's position counts from there and not
    // from the centre.
    engine::RectTransform* rect = Place(label, {0.f, 0.f}, {0.f, 0.f}, {700.f, 140.f});
    popup.text = label->AddComponent<engine::Text>();
    popup.text->SetFontSize(PopupBuilder::kFontSize);
    popup.text->SetFontStyle(engine::FontStyle::Bold);
    popup.text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Labels float over the play area, so neither the word nor the coin may catch touches.
    popup.text->SetRaycastTarget(false);
    popup.outline = label->AddComponent<engine::Outline>();
    auto* halo = label->AddComponent<engine::Shadow>();
    halo->SetEffectColor(PopupBuilder::kHaloColor);
    halo->SetWidth(PopupBuilder::kHaloWidth);
    halo->SetOffset(PopupBuilder::kHaloOffset);
    GameObject* coin = GameObject::Create("Coin", label->transform());
    // Spans x -195 to -105 from the label's middle, well inside its left edge at -350.
    Place(coin, {0.5f, 0.5f}, {-150.f, 0.f}, {90.f, 90.f});
    popup.imgMoney = coin->AddComponent<engine::Image>();
    popup.imgMoney->SetSprite(engine::UiPictures::Get("coin"));
    popup.imgMoney->SetRaycastTarget(false);
    // Coin and label are switched off separately, so showing the label for a plain word does not
    // bring up the coin.
    coin->SetActive(false);
    label->SetActive(false);
    return rect;
}
} // namespace

void PopupBuilder::Build()
{
    // Checked before anything is created, so an early return leaves no empty canvas behind.
    if (!ScoreController::inst) return;
    GameObject* canvasGo = GameObject::Create("PopupCanvas");
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(-1); // under the score, the star bar and the screens
    auto* canvasRect = canvasGo->AddComponent<engine::RectTransform>();
    canvasRect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    canvasGo->AddComponent<PopupLayout>(); // labels that start on one spot are kept apart
    engine::Transform* labels = canvasGo->transform();
    DPPoolSettings settings;
    settings.Preload = kPreload;
    // The template keeps a plain pointer to the canvas's transform, so the canvas has to live as
    // long as the pool can still create objects. The labels are not children of `root`: switching
    // off or destroying a popup does not by itself do the same to its label.
    settings.Template = {"MultiScore", [labels](GameObject& root) {
                             auto* popup = root.AddComponent<MultiScore>();
                             auto* follower = root.AddComponent<PopupLabel>();
                             follower->label = BuildLabel(labels, *popup);
                         }};
    GameObject* poolGo = GameObject::Create("PoolScore");
    // The settings are passed on creation, so the preload count and the template must be filled in
    // before this line.
    ScoreController::inst->poolScore = poolGo->AddComponent<DPPoolSceneObject>(settings);
}
