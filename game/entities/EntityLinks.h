#pragma once
#include "engine/scene/Vector3.h"
#include <functional>

// Where the stack meets the controllers around it: the score and its texts, the
// spawner's sandwich moves, the continue offer and the final interstitial, the
// final show's prompt and result, and the star bar's pause button. The scene wires each link
// to the controller that owns the answer; tests replace them. Unset links do
// nothing, and an interstitial that nobody can show ends at once with false.
class EntityLinks {
public:
    static inline std::function<void(bool caught)> setCurrentScore;
    static inline std::function<void(bool isGood, engine::Vector3 position, bool isFoolSandwich)> showGoodText;
    static inline std::function<void(int money, engine::Vector3 position)> showMoney;
    static inline std::function<void(int needFood)> moveSandwiches;
    static inline std::function<void()> stopCoroWaitMoveSandwiches;
    static inline std::function<void()> playerIsDeath;
    static inline std::function<void(std::function<void(bool)> onStatus)> showInterstitialAd;
    static inline std::function<void()> moveBackgroundFinalShowPos;
    static inline std::function<void()> showTextTap;
    static inline std::function<void()> hiddenTextTap;
    static inline std::function<void()> setFinalData;
    static inline std::function<void(bool visible)> setActiveBtnPause;

    static void SetCurrentScore(bool caught);
    static void ShowGoodText(bool isGood, engine::Vector3 position, bool isFoolSandwich);
    static void ShowMoney(int money, engine::Vector3 position);
    static void MoveSandwiches(int needFood);
    static void StopCoroWaitMoveSandwiches();
    static void PlayerIsDeath();
    static void ShowInterstitialAd(std::function<void(bool)> onStatus);
    static void MoveBackgroundFinalShowPos();
    static void ShowTextTap();
    static void HiddenTextTap();
    static void SetFinalData();
    static void SetActiveBtnPause(bool visible);

    // Back to the unset answers.
    static void Reset();
};
