#pragma once
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class GameObject;

// How much of the device a background load may take from the frames.
enum class ThreadPriority { Low, BelowNormal, Normal, High };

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
    // What the game asks of background loads. Loads here advance by frames, not on a thread of
    // their own, so the priority is kept and reported but changes no load.
    static void SetBackgroundLoadingPriority(ThreadPriority priority);
    static ThreadPriority backgroundLoadingPriority();

    // Engine side.
    static void Init();
    static void Shutdown();
    static void Tick();
    static std::vector<Scene*> loadedScenes();

private:
    static void Activate(const std::string& name);
};

} // namespace engine
