/*
 * Fills a song card from a catalogue entry and carries out the tap on it. Setup binds the button
 * to Play, UnlockByMoney or UnlockByVideo by the entry's open type, and each of these locks the
 * button first. The card shows its own copy of the entry, while changes go to the one found by
 * Stored and are then saved. A finished download starts the song by invoking the button again, if
 * this card was the last to ask for one. On the video path the reward and the download can finish
 * in either order, and the later one starts the song.
 */
#include "game/screens/OneCardSong.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsController.h"
#include "game/core/GP.h"
#include "game/run/MainLogic.h"
#include "game/entities/TableController.h"
#include "game/music/SoundController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/screens/GUIBadInternet.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUINotMoney.h"
#include "game/screens/Helper.h"
#include <cmath>

namespace {
constexpr float kOutcomeVolume = 0.7f;
constexpr float kVideoDownloadDelay = 0.5f;

void Sound(SoundsList sound)
{
    if (SoundController::inst) SoundController::inst->PlaySound(sound, kOutcomeVolume);
}

// Forgets which card last asked for a download, so a track that arrives later does not start by
// itself over what the player has just chosen.
void ClearAutoStart()
{
    if (GUIMainMenu::inst) GUIMainMenu::inst->lastDownloadTrackName.clear();
}

// An empty picture leaves the sprite that is already on the card.
void SetPicture(engine::Image* image, const Helper::Picture& picture)
{
    if (image && picture) image->SetSprite(picture);
}
} // namespace

// The step is 1/24. At 30 percent, 0.3 / step is 7.2, so the fill is 7 + 1 = 8 steps, about 0.33;
// at 0 percent one step already shows.
float OneCardSong::RingFill(int percent)
{
    const float step = 0.041666668f;
    return (std::floor(static_cast<float>(percent) / 100.f / step) + 1.f) * step;
}

// Looks the song up by its file name on each call. A non-null result also proves that
// PlayerInfoManager::inst exists, which is why callers use it unchecked after testing the result.
OnePlateTrackInfo* OneCardSong::Stored() const
{
    return PlayerInfoManager::inst ? PlayerInfoManager::inst->GetOnePlateTrackInfo(onePlateTrackInfo_.nameFileMp3)
                                   : nullptr;
}

void OneCardSong::Setup(const OnePlateTrackInfo& entry, bool interactable)
{
    onePlateTrackInfo_ = entry;
    if (!mainBtn) mainBtn = GetComponent<engine::Button>();
    if (!mainBtn) return;
    mainBtn->SetInteractable(interactable);
    // Setup runs again after an unlock; with the old handler still bound, one tap would both
    // unlock and play.
    mainBtn->onClick.RemoveAllListeners();
    HideRing();
    switch (entry.typeOpen) {
    case TypeOpen::ads:
        if (openText) openText->SetText(kCaptionVideo);
        ShowStars(0, false);
        mainBtn->onClick.AddListener([this] { UnlockByVideo(); });
        break;
    case TypeOpen::money:
        if (openText) openText->SetText(kCaptionMoney);
        ShowStars(0, false);
        mainBtn->onClick.AddListener([this] { UnlockByMoney(); });
        break;
    case TypeOpen::open:
        if (openText) openText->SetText("");
        ShowStars(entry.countStars, true);
        mainBtn->onClick.AddListener([this] { Play(); });
        break;
    }
    if (nameSong) {
        const std::string theme = GP::testShowTheme ? std::string(TypeThemeName(entry.typeTheme)) + " " : "";
        nameSong->SetText(theme + entry.nameSong());
    }
    if (Helper::inst) {
        SetPicture(imgBack, Helper::inst->GetSongCardByTypeTheme(entry.typeTheme));
        SetPicture(imageTypeOpen, Helper::inst->GetTypeOpen(entry.typeOpen));
        SetPicture(imgTypeHit, Helper::inst->GetTypeHit(entry.typeHit));
    }
    if (imgTypeHit) imgTypeHit->SetColor(entry.typeHit == TypeHit::none ? GP::colorZero : engine::Color::white());
    if (moneyForOpen) {
        moneyForOpen->gameObject()->SetActive(entry.typeOpen == TypeOpen::money);
        moneyForOpen->SetText(std::to_string(entry.moneyForOpen));
    }
}

void OneCardSong::ShowStars(int count, bool shown)
{
    for (std::size_t i = 0; i < listStar.size(); ++i) {
        listStar[i]->SetActive(shown);
        // Yellow star i is lit when i is below the count: a count of 2 lights stars 0 and 1. The
        // two lists may differ in length.
        if (i < listStarYellow.size()) listStarYellow[i]->SetActive(shown && static_cast<int>(i) < count);
    }
}

void OneCardSong::HideRing()
{
    if (imgCirlceDownload) {
        imgCirlceDownload->gameObject()->SetActive(false);
        imgCirlceDownload->SetFillAmount(0.f);
    }
    if (textPercentDownload) textPercentDownload->SetText("");
}

void OneCardSong::Play()
{
    mainBtn->SetInteractable(false);
    OnePlateTrackInfo* stored = Stored();
    if (!stored) return;
    if (!stored->isDownloadTrack) {
        // Play ends here for now. When the audio has arrived, OnLoaded invokes the button and so
        // runs Play a second time.
        DownloadTrack();
        return;
    }
    ClearAutoStart();
    // The new1 badge lasts until the song is first played, and its removal is saved.
    if (stored->typeHit == TypeHit::new1) {
        stored->typeHit = TypeHit::none;
        PlayerInfoManager::inst->SaveMusicData();
    }
    const std::string id = stored->nameFileMp3;
    // On the result window the card does not start the song: it leaves the id with the menu and
    // the player data, then ends the run.
    if (cardOnResult) {
        if (GUIMainMenu::inst) GUIMainMenu::inst->lastNameSong = id;
        PlayerInfoManager::inst->SetLastSong(id);
        if (MainLogic::inst) MainLogic::inst->EndGame(true);
        return;
    }
    if (GUIMainMenu::inst) GUIMainMenu::inst->PlaySong(id);
}

void OneCardSong::UnlockByMoney()
{
    mainBtn->SetInteractable(false);
    ClearAutoStart();
    OnePlateTrackInfo* stored = Stored();
    if (!stored) return;
    // A balance equal to the price is enough: 100 buys a song that costs 100.
    if (PlayerInfoManager::inst->GetMoney() < stored->moneyForOpen) {
        mainBtn->SetInteractable(true);
        if (GUINotMoney::inst) GUINotMoney::inst->SetActiveViewBlock(true);
        Sound(SoundsList::Unavail);
        return;
    }
    PlayerInfoManager::inst->AddMoney(-stored->moneyForOpen);
    stored->typeOpen = TypeOpen::open;
    PlayerInfoManager::inst->SaveMusicData();
    // Refreshes the card's copy and binds the button to Play, so the invoke in OnLoaded plays the
    // song instead of charging for it again.
    Setup(*stored, true);
    Sound(SoundsList::PurchaseSound);
    DownloadTrack();
}

bool OneCardSong::ShowUnlockVideo()
{
    // Without a video the ad triggers open the no-video notice themselves.
    AdsController* ads = AdsController::Single();
    // Subscribed before the ad is requested, so that its outcome cannot be missed. If no ad shows,
    // the handler is removed below; otherwise RewardForAds removes it.
    ads->VideoStatusAction.Add(this, &OneCardSong::RewardForAds);
    if (ads->ShowRewardAd(Quorvex::Utils::RewardType::Ruby, nullptr, StateInApplication::mainMenu)) return true;
    ads->VideoStatusAction.Remove(this, &OneCardSong::RewardForAds);
    return false;
}

void OneCardSong::UnlockByVideo()
{
    mainBtn->SetInteractable(false);
    if (!GUIBadInternet::CheckConnection(StateInApplication::mainMenu, nullptr)) {
        mainBtn->SetInteractable(true);
        return;
    }
    if (!ShowUnlockVideo()) {
        mainBtn->SetInteractable(true);
        return;
    }
    ClearAutoStart();
    if (SoundController::inst && SoundController::inst->audioSource) {
        // Keeps the current volume for RewardForAds to put back, then mutes the source while the
        // video runs.
        cacheVolume_ = SoundController::inst->audioSource->volume();
        SoundController::inst->audioSource->SetVolume(0.f);
    }
    engine::Ref<OneCardSong> self = this;
    // The download begins half a second later without waiting for the reward, so the two may
    // overlap. The Ref covers a card destroyed during the delay.
    engine::Tweens::NewSequence().AppendInterval(kVideoDownloadDelay).AppendCallback([self] {
        if (self) self->DownloadTrack();
    });
}

void OneCardSong::RewardForAds(bool watched)
{
    AdsController::Single()->VideoStatusAction.Remove(this, &OneCardSong::RewardForAds);
    if (SoundController::inst && SoundController::inst->audioSource)
        SoundController::inst->audioSource->SetVolume(cacheVolume_);
    if (!watched) {
        Sound(SoundsList::Unavail);
        mainBtn->SetInteractable(true);
        return;
    }
    OnePlateTrackInfo* stored = Stored();
    if (!stored) return;
    stored->typeOpen = TypeOpen::open;
    PlayerInfoManager::inst->SaveMusicData();
    Sound(SoundsList::PurchaseSound);
    Setup(*stored, false);
    // The audio came before the reward: OnLoaded found the song still locked and left the start to
    // this line.
    if (isDownloaded_) mainBtn->onClick.Invoke();
}

void OneCardSong::DownloadTrack()
{
    if (!GUIBadInternet::CheckConnection(StateInApplication::mainMenu, nullptr)) {
        // A play tap locked the card before it came here: it must take the next tap.
        mainBtn->SetInteractable(true);
        return;
    }
    if (!PlayerInfoManager::inst) return;
    // UnlockByMoney arrives with the button just unlocked by Setup, so it is locked again for the
    // time of the download.
    mainBtn->SetInteractable(false);
    if (imgCirlceDownload) imgCirlceDownload->SetFillAmount(0.f);
    // Marks this card as the last to ask; OnLoaded compares against this name before it starts the
    // song.
    if (GUIMainMenu::inst) GUIMainMenu::inst->lastDownloadTrackName = onePlateTrackInfo_.nameFileMp3;
    engine::Ref<OneCardSong> self = this;
    PlayerInfoManager::inst->DownloadThisTrack(
        onePlateTrackInfo_.nameFileMp3,
        [self](int percent) {
            if (self) self->OnPercent(percent);
        },
        [self](bool ok) {
            if (self) self->OnLoaded(ok);
        });
}

void OneCardSong::OnPercent(int percent)
{
    if (imgCirlceDownload) {
        // The ring appears with the first reported percentage, not when the download is requested.
        imgCirlceDownload->gameObject()->SetActive(true);
        imgCirlceDownload->SetFillAmount(RingFill(percent));
    }
    if (textPercentDownload) textPercentDownload->SetText(std::to_string(percent) + "%");
}

void OneCardSong::OnLoaded(bool ok)
{
    HideRing();
    if (!ok) {
        mainBtn->SetInteractable(true);
        Sound(SoundsList::Unavail);
        engine::Debug::Log(kDownloadFailed);
        // The player is told why nothing starts; the card stays as it was.
        const auto state = cardOnResult ? StateInApplication::result : StateInApplication::mainMenu;
        if (GUIBadInternet::inst) GUIBadInternet::inst->SetActiveViewBlock(true, state, nullptr);
        return;
    }
    // False when another card has asked for a download since, or ClearAutoStart has run. The card
    // then only unlocks and waits for a tap.
    const bool tappedLast = GUIMainMenu::inst && GUIMainMenu::inst->lastDownloadTrackName == entry().nameFileMp3;
    if (!tappedLast) {
        mainBtn->SetInteractable(true);
        return;
    }
    isDownloaded_ = true;
    OnePlateTrackInfo* stored = Stored();
    // On the video path the song may still be locked here; RewardForAds then sees isDownloaded_
    // and starts it.
    if (stored && stored->typeOpen == TypeOpen::open) mainBtn->onClick.Invoke();
}
