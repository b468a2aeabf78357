/*
 * Builds the tap prompt as a kit button with a stretched label and hands its group and button to
 * GameView, which must already exist to receive them.
 */
#include "game/scene/TapPromptBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/GameView.h"
#include "game/scene/ui/UiButton.h"
#include "game/scene/ui/UiKit.h"

void TapPromptBuilder::Build(engine::Transform* canvas)
{
    // The empty picture name makes the button's face fully clear, yet it still takes touches.
    UiButton* button = UiKit::Button("TextTap", canvas, {UiAnchor::Center, {0.f, -300.f}, {760.f, 300.f}}, "");
    auto* group = button->gameObject()->AddComponent<engine::CanvasGroup>();
    const UiLabelStyle style = UiLabelStyle::ThinRim(150, engine::FontStyle::Bold);
    // The label is stretched over the whole area, so the word is centred in it.
    UiKit::Stretch(*UiKit::Label("Label", button->transform(), {}, "TAP!", style)->rectTransform());
    if (GameView::inst) {
        GameView::inst->TextTap = group;
        GameView::inst->TextTapButton = button;
    }
}
