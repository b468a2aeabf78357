/*
 * Hands the window's parts to ModalAnimation and keeps the shown flag, which changes when opening
 * or closing is asked for, not when the tween ends.
 */
#include "game/screens/ModalWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

ModalAnimation::Parts ModalWindow::PartsWith(engine::CanvasGroup* behind) const
{
    // Hiding needs the same group as showing did, or a different one is faded in and unlocked.
    return {viewBlock, FadeWindow, MainBox, behind ? behind : MainMenu};
}

void ModalWindow::ShowWindow(engine::CanvasGroup* behind)
{
    shown_ = true;
    ModalAnimation::Show(PartsWith(behind));
}

void ModalWindow::HideWindow(engine::CanvasGroup* behind)
{
    shown_ = false;
    ModalAnimation::Hide(PartsWith(behind));
}

void ModalWindow::Bind(engine::Button* button, std::function<void()> onClick)
{
    if (!button) return;
    // Without this a second Bind would leave two handlers running on one tap.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(onClick));
}

void ModalWindow::HideAtStart()
{
    shown_ = false;
    ModalAnimation::HideAtOnce(FadeWindow);
}
