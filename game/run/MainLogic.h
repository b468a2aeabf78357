#pragma once
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/TypeGame.h"

// The game controller: starts the menu, holds the game type and the run's flags,
// broadcasts pause and resume, ends a run (early or normally) and offers a wait
// that stands still while the game is paused.
class MainLogic : public engine::MonoBehaviour {
public:
    static inline MainLogic* inst = nullptr;

    bool isPlayGame = false;
    bool isPause = false;
    TypeGame currentTypeGame = TypeGame::lotOfSandwiches;
    // (pause, reverseSound)
    engine::Event<bool, bool> actionOnPause;
    bool isHardStopGame = false;

    // The one way to ask whether the current run is being ended early.
    static bool HardStopInForce() { return inst && inst->isHardStopGame; }

    void SetNewTypeGame(TypeGame type) { currentTypeGame = type; }
    TypeGame GetCurrentTypeGame() const { return currentTypeGame; }
    void SetPauseOnGame(bool var, bool reverseSound);
    bool GetPauseOnGame() const { return isPause; }
    void HardStopGame();
    void BeforeCalculationScore(int needFood);
    void EndGame(bool needReplay);
    // Ends once `seconds` of unpaused game time have passed, not counting frames in
    // which the game is paused or the start prompt is showing.
    engine::Routine IEnumWaitThisSecond(float seconds);

    void UpdateFromManager();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void ResetControllers();
    static void Replay();
    static void StartSocialSdk();
    static bool StartPromptShowing();
};
