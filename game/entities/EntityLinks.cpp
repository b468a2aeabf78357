/*
 * Forwards calls to replaceable functions held in static members, so the caller needs no knowledge
 * of who answers. Plain notifications go through Call, which skips an empty link; the interstitial
 * is handled apart, because its caller may be waiting for a result. Links are shared by the whole
 * process and stay set until they are replaced or Reset clears them.
 */
#include "game/entities/EntityLinks.h"

namespace {
template <typename F, typename... A> void Call(const F& link, A&&... args)
{
    if (link) link(std::forward<A>(args)...);
}
} // namespace

void EntityLinks::SetCurrentScore(bool caught) { Call(setCurrentScore, caught); }
void EntityLinks::ShowGoodText(bool isGood, engine::Vector3 position, bool isFoolSandwich)
{
    Call(showGoodText, isGood, position, isFoolSandwich);
}
void EntityLinks::ShowMoney(int money, engine::Vector3 position) { Call(showMoney, money, position); }
void EntityLinks::MoveSandwiches(int needFood) { Call(moveSandwiches, needFood); }
void EntityLinks::StopCoroWaitMoveSandwiches() { Call(stopCoroWaitMoveSandwiches); }
void EntityLinks::PlayerIsDeath() { Call(playerIsDeath); }
void EntityLinks::MoveBackgroundFinalShowPos() { Call(moveBackgroundFinalShowPos); }
void EntityLinks::ShowTextTap() { Call(showTextTap); }
void EntityLinks::HiddenTextTap() { Call(hiddenTextTap); }
void EntityLinks::SetFinalData() { Call(setFinalData); }
void EntityLinks::SetActiveBtnPause(bool visible) { Call(setActiveBtnPause, visible); }

void EntityLinks::ShowInterstitialAd(std::function<void(bool)> onStatus)
{
    // onStatus is moved only where a link takes it, which leaves it usable for the immediate false
    // on the other branch.
    if (showInterstitialAd)
        showInterstitialAd(std::move(onStatus));
    else if (onStatus)
        onStatus(false);
}

// A link added to the class has to be cleared here too, or it outlives the reset.
void EntityLinks::Reset()
{
    setCurrentScore = nullptr;
    showGoodText = nullptr;
    showMoney = nullptr;
    moveSandwiches = nullptr;
    stopCoroWaitMoveSandwiches = nullptr;
    playerIsDeath = nullptr;
    showInterstitialAd = nullptr;
    moveBackgroundFinalShowPos = nullptr;
    showTextTap = nullptr;
    hiddenTextTap = nullptr;
    setFinalData = nullptr;
    setActiveBtnPause = nullptr;
}
