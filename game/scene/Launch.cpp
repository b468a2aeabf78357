/*
 * Registers the two scenes, then brings up the main one in one of two ways: by pumping frames
 * until it is the active scene, or by loading it directly. Registration comes first in both, since
 * scenes are loaded by name.
 */
#include "game/scene/Launch.h"

#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/scene/MainSceneBuilder.h"
#include "game/scene/StartSceneBuilder.h"
#include "game/screens/StartSceneSetting.h"

void Launch::RegisterScenes()
{
    StartSceneBuilder::Register();
    MainSceneBuilder::Register();
}

bool Launch::MainSceneUp()
{
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active != nullptr && active->name() == MainSceneBuilder::kSceneName;
}

bool Launch::Run(const std::function<float()>& frame)
{
    RegisterScenes();
    engine::SceneManager::LoadScene(StartSceneBuilder::kSceneName);
    double simulated = 0.0;
    while (!MainSceneUp()) {
        // Checked before the time limit, so a quit during a slow launch returns false without
        // logging an error.
        if (engine::Engine::Current().quitRequested()) return false;
        if (simulated > kGiveUpSeconds) {
            engine::Debug::LogError("The launch never reached the main scene");
            return false;
        }
        // Counts the seconds that the frames report, not wall-clock time.
        simulated += frame();
    }
    return true;
}

void Launch::RunWithoutWait()
{
    RegisterScenes();
    // Its work is done when it is made; the main scene then replaces it.
    engine::GameObject::Create("StartSceneSetting")->AddComponent<StartSceneSetting>();
    engine::SceneManager::LoadScene(MainSceneBuilder::kSceneName);
}
