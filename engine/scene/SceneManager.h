#pragma once
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class GameObject;

// Scenes are built from registered build functions; one is active at a time,
// beside the persistent scene that keeps objects across loads.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(const std::string& name, Builder build);
    static bool HasScene(const std::string& name);
    static Scene* GetActiveScene();
    static Scene* persistentScene();
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static void DontDestroyOnLoad(GameObject* root);
    // Frames a background load takes to reach 0.9.
    static void SetLoadFrames(int frames);

    // Engine side.
    static void Init();
    static void Shutdown();
    static void Tick();
    static std::vector<Scene*> loadedScenes();

private:
    static void Activate(const std::string& name);
};

} // namespace engine
