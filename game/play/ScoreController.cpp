/*
 * Adds up the run's score and fills the texts that float over play. A catch raises the multiplier
 * and adds the raised value to the score; a miss sets the multiplier to 0 and leaves the score
 * alone. Every popup comes from poolScore through SpawnPopup, and without one the scoring and
 * events still go on. Praise words move from listGoodText to listUseText as they are drawn.
 */
#include "game/play/ScoreController.h"
#include "engine/scene/Random.h"
#include "game/core/DPPoolSceneObject.h"
#include "game/core/GP.h"
#include "game/play/GUIUpStars.h"
#include "game/play/MultiScore.h"

namespace {
constexpr engine::Color kMissGrey{0.5f, 0.5f, 0.5f, 1.f};
}

void ScoreController::Awake() { inst = this; }

void ScoreController::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void ScoreController::Resets()
{
    currentMulti = 0;
    currentScore = 0;
}

void ScoreController::SetCurrentScore(bool isGoodConnectOnTower)
{
    // Handlers run first, so they still see the multiplier and score from before this piece.
    actionOnScore.Invoke(isGoodConnectOnTower);
    if (!isGoodConnectOnTower) {
        currentMulti = 0;
        return;
    }
    // With scoreForNextFood at 1, three catches in a row add 1, 2 and 3, making 6; after a miss
    // the next adds 1 again.
    currentMulti += GP::scoreForNextFood;
    if (MultiScore* popup = SpawnPopup({1.f, 1.f, 1.f})) popup->SetupScoreAfterAddOnTower(currentMulti, false);
    currentScore += currentMulti;
    if (GUIUpStars::inst) GUIUpStars::inst->SetNewScore(currentScore);
}

void ScoreController::ShowGoodText(bool isGood, engine::Vector3 position, bool isFoolSandwich)
{
    actionOnGoodText.Invoke(isGood);
    MultiScore* popup = SpawnPopup(position);
    std::string words = !isGood ? "FAIL" : (isFoolSandwich ? NextPraiseWord() : "GOOD");
    if (popup) popup->SetupGoodText(words, false, position, isGood ? engine::Color::white() : kMissGrey);
}

void ScoreController::ShowMoney(int money, engine::Vector3 position)
{
    if (MultiScore* popup = SpawnPopup(position)) popup->SetupMoneyAfterClickSandwich(money, true, position);
}

std::string ScoreController::NextPraiseWord()
{
    AddBackText(false);
    if (listGoodText.empty()) return "GOOD";
    auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listGoodText.size())));
    std::string word = listGoodText[index];
    listGoodText.erase(listGoodText.begin() + static_cast<std::ptrdiff_t>(index));
    listUseText.push_back(word);
    return word;
}

void ScoreController::AddBackText(bool isHard)
{
    // Unforced, words come back only when none is left, so a word does not repeat mid-round.
    if (!listGoodText.empty() && !isHard) return;
    listGoodText.insert(listGoodText.end(), listUseText.begin(), listUseText.end());
    listUseText.clear();
}

MultiScore* ScoreController::SpawnPopup(engine::Vector3 position)
{
    if (!poolScore) return nullptr;
    engine::GameObject* go = poolScore->Spawn(position, engine::Quaternion::identity());
    if (!go) return nullptr;
    go->transform()->SetLocalScale(engine::Vector3::zero());
    return go->GetComponent<MultiScore>();
}
