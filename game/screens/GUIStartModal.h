#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include <functional>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

class DPPoolSceneObject;
class LittleArrowStartModal;

// The start window: before the food falls, and after every pause or continue, it
// waits for a finger on the screen, with a swinging finger and arrows flying out.
// While it shows, nothing is spawned.
class GUIStartModal : public engine::MonoBehaviour {
public:
    static inline GUIStartModal* inst = nullptr;
    // Touches count only this long after the window opened, so the tap that opened it
    // does not also start the run.
    static constexpr float kTouchDelay = 0.3f;
    static constexpr float kFadeSeconds = 0.2f;

    engine::Ref<DPPoolSceneObject> poolArrows;
    engine::Ref<engine::Transform> parentForArrow;
    engine::Text* text = nullptr;
    engine::Image* finger = nullptr;
    engine::Vector3 startPosFinger;
    float speedFinger = 0.6f;
    float speed = 0.9f;
    float timeSpawn = 0.45f;
    float timeFlash = 0.25f;
    float startOffset = 60.f;
    float distance = 120.f;
    std::vector<engine::Ref<LittleArrowStartModal>> listLittleArrowStartModal;
    bool boolNeedSpawn = true;
    bool isFingerShow = false;

    void StartFromController(bool isFirstStart, bool reverseSound);
    void StopFingerAnimation();
    void StopCoroAfterPause();
    void StopCoroSpawnArrows();

    void Awake() override;
    void OnDestroy() override;

    bool touchRoutineRunning() const { return static_cast<bool>(coroStartAfterPause); }
    bool arrowRoutineRunning() const { return static_cast<bool>(coroSpawnArrows); }

private:
    void StartFingerSwing();
    void StopFingerSequence();
    engine::Routine IEnumSpawnArrows();
    void SpawnArrow(bool left);
    engine::Routine IEnumWaitTouch(bool isFirstStart, bool reverseSound);
    static bool FingerOnScreen();

    engine::Sequence fingerSequence_;
    engine::RoutineHandle coroStartAfterPause;
    engine::RoutineHandle coroSpawnArrows;
};
