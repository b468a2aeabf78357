#pragma once
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/tween/Sequence.h"

namespace engine {
class AsyncOperation;
class Image;
class Slider;
class Text;
} // namespace engine

// The loading screen of the launch: the slider creeps to 0.9 while the main scene loads behind
// it, held back from showing until the slider has got there; then the slider fills up and the
// main scene takes over. However fast the load, the screen stays for about 4.2 s.
class StartScreenController : public engine::MonoBehaviour {
public:
    static constexpr const char* kMainScene = "MainScene";
    static constexpr float kCreepTo = 0.9f;
    static constexpr float kCreepSeconds = 3.85f;
    static constexpr float kLoadDelay = 0.1f; // real time, before the load starts
    static constexpr float kLoadedAt = 0.89f; // progress past this: the load waits for activation
    static constexpr float kFillSeconds = 0.15f;
    static constexpr float kHoldSeconds = 0.2f;
    static constexpr float kPulseSeconds = 0.5f;

    engine::Slider* LoadingSlider = nullptr;
    engine::Image* NotesImage = nullptr;
    engine::Text* LoadingText = nullptr; // shown as built; the screen never changes it

    bool waitingCompleted() const { return waitingCompleted_; }
    // The main scene's load, once it has begun.
    const engine::AsyncOperation* loading() const { return loading_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine IEnumLoadScene(std::string scene);

    bool waitingCompleted_ = false;
    std::shared_ptr<engine::AsyncOperation> loading_;
    engine::Sequence notesPulse_;
};
