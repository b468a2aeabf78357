#include "game/play/GameView.h"

void GameView::Awake() { inst = this; }

void GameView::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GameView::MoveBackgroundMenuPos() {}

void GameView::MoveBackgroundFinalShowPos() {}

void GameView::ShowTextTap() {}

void GameView::HiddenTextTap() {}
