#pragma once
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// How much of the device a background load may take from the frames.
enum class ThreadPriority { Low, BelowNormal, Normal, High };

// Scenes are built from registered build functions; one is active at a time,
// beside the persistent scene that keeps objects across loads.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    // Work the scene's build would otherwise do itself (pictures painted, models made), in
    // steps that a background load runs ahead, a few milliseconds of them each frame. Whatever
    // is not done by the activation the build does as before: the steps change when work is
    // done, never what is built, nor when the load is ready.
    using Preparation = std::function<std::vector<std::function<void()>>()>;
    static constexpr double kPrepareSecondsPerFrame = 0.004;
    // Whether a background load starts another preparation step in this frame: the first always;
    // after it, only while the time gone and the last step's length together fit the frame's share.
    // A step takes from well under a millisecond to 4 ms, and neighbours take alike (pictures, the
    // windows' boxes): checking the time gone alone let a frame take its share and one long step more.
    static bool NextStepFits(double secondsGone, double lastStepSeconds, bool firstThisFrame);

    static void RegisterScene(const std::string& name, Builder build, Preparation prepare = {});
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
    static void Prepare(std::vector<std::function<void()>>& steps, size_t& next, double& lastStepSeconds);
};

} // namespace engine
