#pragma once
#include "engine/event/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector3.h"
#include <string>
#include <vector>

class DPPoolSceneObject;
class MultiScore;

// The run's score and its running multiplier, and the floating texts of play:
// "+n" for a catch, a praise word for a finished sandwich, "FAIL" for a miss.
class ScoreController : public engine::MonoBehaviour {
public:
    static inline ScoreController* inst = nullptr;

    engine::Ref<DPPoolSceneObject> poolScore;
    int32_t currentMulti = 0;
    int32_t currentScore = 0;
    std::vector<std::string> listGoodText{"GREAT",     "SUPER",     "PERFECT",   "DIVINE",    "AWESOME",    "SPLENDID",
                                          "BRILLIANT", "EXCELLENT", "FANTASTIC", "WONDERFUL", "MAGNIFICENT"};
    std::vector<std::string> listUseText;
    // Every judged piece, as the score hears of it: true for a catch, false for a miss
    // or a fork (the bot and the benchmarks count them).
    engine::Event<bool> actionOnScore;
    // Every floating text of play: true for praise, false for "FAIL".
    engine::Event<bool> actionOnGoodText;

    void SetCurrentScore(bool isGoodConnectOnTower);
    void ShowGoodText(bool isGood, engine::Vector3 position, bool isFoolSandwich = false);
    // The money an eaten sandwich pays, with the coin, where its top piece was.
    void ShowMoney(int money, engine::Vector3 position);
    int32_t GetFinalScore() const { return currentScore; }
    void Resets();
    // Puts the used praise words back once every word was shown (or when forced).
    void AddBackText(bool isHard);

    void Awake() override;
    void OnDestroy() override;

private:
    MultiScore* SpawnPopup(engine::Vector3 position);
    std::string NextPraiseWord();
};
