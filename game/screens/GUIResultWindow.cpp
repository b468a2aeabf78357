/*
 * Closes a run on screen. SetFinalData gathers the score, money and stars, pays the reward, fills
 * the window, keeps the song's progress and offers a next song. The video button can then add to
 * that same reward: ClickAdsForMoney asks for the advert, and RewardForAds either pays or gives
 * the button back. The other buttons leave through MainLogic's EndGame, with true to play again
 * and false for the menu.
 */
#include "game/screens/GUIResultWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GP.h"
#include "game/entities/TableController.h"
#include "game/music/SoundController.h"
#include "game/play/GUIUpStars.h"
#include "game/play/ScoreController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/run/MainLogic.h"
#include "game/screens/AndroidBackButton.h"
#include "game/screens/GUIMoney.h"
#include "game/screens/LocalText.h"
#include "game/screens/WindowAds.h"
#include "game/screens/WindowParts.h"

namespace {

void SetText(engine::Text* label, const std::string& text)
{
    if (label) label->SetText(text);
}
} // namespace

void GUIResultWindow::Awake()
{
    inst = this;
    if (btnAdsForMoney) imageButton_ = btnAdsForMoney->gameObject()->GetComponent<engine::Image>();
    SetActivePanelResultWindow(false, true);
}

void GUIResultWindow::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GUIResultWindow::Start()
{
    WindowParts::Bind(btnGoMainMenu, [] {
        if (MainLogic::inst) MainLogic::inst->EndGame(false);
    });
    WindowParts::Bind(btnReplay, [] {
        if (MainLogic::inst) MainLogic::inst->EndGame(true);
    });
    WindowParts::Bind(btnShare, nullptr);
    if (btnShare) btnShare->SetInteractable(false);
}

int32_t GUIResultWindow::Reward(int32_t money, bool newRecord)
{
    if (!newRecord) return money;
    // A record adds a tenth and the cast drops the fraction: 57 becomes 62.7 and pays 62, while
    // without a record it stays 57.
    const float bonus = static_cast<float>(money) * 0.1f + static_cast<float>(money);
    return static_cast<int32_t>(bonus);
}

void GUIResultWindow::SetFinalData()
{
    AndroidBackButton::SetState(StateInApplication::result);
    PlayerInfoManager* player = PlayerInfoManager::inst;
    const std::string id = SoundController::inst ? SoundController::inst->currentNameTracks : std::string();
    OnePlateTrackInfo* entry = player ? player->GetOnePlateTrackInfo(id) : nullptr;
    if (GUIMoney::inst) GUIMoney::inst->StartFromController(true);
    SetActivePanelResultWindow(true, false);
    if (GUIUpStars::inst) GUIUpStars::inst->SetActiveViewBlockStars(false);
    const int32_t score = ScoreController::inst ? ScoreController::inst->currentScore : 0;
    const int32_t money = TableController::inst ? TableController::inst->GetTotalMoney() : 0;
    const int32_t stars = GUIUpStars::inst ? GUIUpStars::inst->currentShowStars : 0;
    // Must be read before KeepProgress raises lastScore; read afterwards it would already include
    // this run, and every run would pass for a record.
    const int32_t best = entry ? entry->lastScore : 0;
    // A score equal to the best counts as a record, and so does a first run against a best of 0.
    // ShowTexts draws the line at the same place with its score < best, and the two must agree.
    reward_ = Reward(money, score >= best);
    if (player) player->AddMoney(reward_);
    ShowTexts(score, best, reward_, stars, id);
    // A video watched after an earlier run leaves the button half faded and disabled, so both are
    // put back for this result.
    if (imageButton_) imageButton_->SetColor(engine::Color::white());
    if (btnAdsForMoney) btnAdsForMoney->SetInteractable(true);
    WindowParts::Bind(btnAdsForMoney, [this] { ClickAdsForMoney(); });
    KeepProgress(id, score, stars);
    ShowSuggestion();
    actionOnFinalData.Invoke();
}

void GUIResultWindow::ShowTexts(int32_t score, int32_t best, int32_t reward, int32_t stars, const std::string& id)
{
    SetText(textScore, std::to_string(score));
    if (score < best)
        SetText(textNewScore, LocalText::Get("BestScore") + std::to_string(best));
    else
        SetText(textNewScore, LocalText::Get("NewRecord"));
    SetText(textMoney, "+" + std::to_string(reward));
    SetText(textNameTrack, PlayerInfoManager::inst ? PlayerInfoManager::inst->GetNameSongByNameTrack(id) : id);
    // With 2 stars the images at 0 and 1 are lit and the one at 2 is switched off, which also
    // clears stars left from the run before.
    for (size_t i = 0; i < listStarYellow.size(); ++i)
        if (listStarYellow[i]) listStarYellow[i]->gameObject()->SetActive(static_cast<int32_t>(i) < stars);
}

void GUIResultWindow::KeepProgress(const std::string& id, int32_t score, int32_t stars)
{
    PlayerInfoManager* player = PlayerInfoManager::inst;
    OnePlateTrackInfo* entry = player ? player->GetOnePlateTrackInfo(id) : nullptr;
    if (!entry) return;
    // Stars and score keep their bests apart: after 3 stars with 500, a run of 2 stars with 700
    // leaves 3 and 700.
    entry->countStars = std::max(entry->countStars, stars);
    entry->lastScore = std::max(entry->lastScore, score);
    player->SaveMusicData();
}

// The card plays the suggested song at once when it is open; a locked one is unlocked in the menu.
void GUIResultWindow::ShowSuggestion()
{
    OnePlateTrackInfo* next = PlayerInfoManager::inst ? PlayerInfoManager::inst->GetNextPriorySong() : nullptr;
    suggestedSong = next ? next->nameFileMp3 : std::string();
    if (parentForOneCardSong) parentForOneCardSong->gameObject()->SetActive(next != nullptr);
    if (!next) return;
    const bool open = next->typeOpen == TypeOpen::open;
    SetText(textSuggestion, next->nameSong());
    // The listener gets copies of the name and the open state, so a tap acts on the song the card
    // showed and needs no pointer into the catalogue.
    std::string song = suggestedSong;
    WindowParts::Bind(btnSuggestion, [song, open] {
        if (!MainLogic::inst || !PlayerInfoManager::inst) return;
        if (!open) return MainLogic::inst->EndGame(false);
        PlayerInfoManager::inst->SetLastSong(song);
        MainLogic::inst->EndGame(true);
    });
}

void GUIResultWindow::FadeVideoButton(float alpha)
{
    if (imageButton_) engine::DOFade(imageButton_, alpha, 0.15f);
}

void GUIResultWindow::ClickAdsForMoney()
{
    if (!WindowAds::CheckConnection(StateInApplication::result, ToAlphaGroup)) return;
    engine::Ref<GUIResultWindow> self(this);
    const bool shown = WindowAds::ShowRewardAd(this, WindowAds::Video::MultiplyRewards, ToAlphaGroup,
                                               StateInApplication::result, [self](bool watched) {
                                                   if (self) self->RewardForAds(watched);
                                               });
    // With no advert shown nothing changes here, and the button stays ready for another try.
    if (!shown) return;
    cacheMoney_ = reward_;
    if (btnAdsForMoney) btnAdsForMoney->SetInteractable(false);
    FadeVideoButton(0.5f);
}

void GUIResultWindow::RewardForAds(bool watched)
{
    if (!watched) {
        if (btnAdsForMoney) btnAdsForMoney->SetInteractable(true);
        FadeVideoButton(1.f);
        if (SoundController::inst) SoundController::inst->PlaySound(SoundsList::Unavail, 0.7f);
        return;
    }
    // The reward itself was paid in SetFinalData, so only the video's share is added, while the
    // label shows the sum. Were the factor 2, a reward of 50 would add 100 and read +150. The
    // button stays disabled on this path, so the share is paid once per result.
    if (PlayerInfoManager::inst) PlayerInfoManager::inst->AddMoney(kVideoFactor * cacheMoney_);
    SetText(textMoney, "+" + std::to_string((kVideoFactor + 1) * cacheMoney_));
    if (SoundController::inst) SoundController::inst->PlaySound(SoundsList::PurchaseSound, 0.7f);
}

void GUIResultWindow::SetActivePanelResultWindow(bool show, bool isHard)
{
    isShow = show;
    // A hidden window must not go on catching taps meant for what lies under it.
    if (ToAlphaGroup) ToAlphaGroup->SetBlocksRaycasts(show);
    WindowParts::Slide(panelResultWindow, tint, show, isHard);
}
