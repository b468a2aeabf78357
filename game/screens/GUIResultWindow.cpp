#include "game/screens/GUIResultWindow.h"

void GUIResultWindow::Awake() { inst = this; }

void GUIResultWindow::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GUIResultWindow::SetFinalData() { }

void GUIResultWindow::SetActivePanelResultWindow(bool show, bool isHard)
{
    (void)show;
    (void)isHard;
}
