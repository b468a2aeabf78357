/*
 * Gates an action on the network: the sound and the notice are each skipped when their object is
 * missing, yet the answer is still false, so callers can go by the result alone.
 */
#include "game/screens/GUIBadInternet.h"
#include "engine/storage/Application.h"
#include "game/music/SoundController.h"

void GUIBadInternet::Awake()
{
    inst = this;
    HideAtStart();
}

void GUIBadInternet::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

bool GUIBadInternet::CheckConnection(StateInApplication state, engine::CanvasGroup* dimmed)
{
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) return true;
    if (SoundController::inst) SoundController::inst->PlaySound(SoundsList::Unavail, 0.7f);
    if (inst) inst->SetActiveViewBlock(true, state, dimmed);
    return false;
}
