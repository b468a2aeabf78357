#include "game/core/UpdateManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

void UpdateManager::Reset() { UpdateThis.Clear(); }

void UpdateManager::CheckOnScreen()
{
    if (!onScene_) Single()->Reset();
}

void UpdateManager::Start()
{
    onScene_ = true;
    engine::SceneManager::DontDestroyOnLoad(transform()->root()->gameObject());
}

void UpdateManager::Update()
{
    if (UpdateThis.HasHandlers()) UpdateThis.Invoke();
}

void UpdateManager::OnDestroy()
{
    // A later dispatcher (a new game session) has to start over.
    onScene_ = false;
    MonoSingleton::OnDestroy();
}
