/*
 * Rebuilds the song cards on each return to the menu and turns a choice of song into a run.
 * ReturnToMenu goes through StartFromController, which refills the column, shows the last song and
 * binds the big button again. ClickBigPlay and PlaySong both hand their song to the sound
 * controller first and then meet in StartPlayThisSong, which slides the menu away and resets the
 * run's objects. The menu music plays lastNameSong, which ShowLastSong and ClickBigPlay set.
 */
#include "game/screens/GUIMainMenu.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/DPPool.h"
#include "game/core/GP.h"
#include "game/entities/PlayerController.h"
#include "game/entities/TableController.h"
#include "game/entities/TowerController.h"
#include "game/music/SoundController.h"
#include "game/play/BackgroundController.h"
#include "game/play/GUIUpStars.h"
#include "game/play/GameView.h"
#include "game/play/ScoreController.h"
#include "game/play/TutorialController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/run/MainLogic.h"
#include "game/screens/AndroidBackButton.h"
#include "game/screens/GUIFadeBack.h"
#include "game/screens/GUIMoney.h"
#include "game/screens/GUIOptions.h"
#include "game/screens/GUIStartModal.h"
#include "game/screens/Helper.h"
#include "game/screens/OneCardSong.h"
#include "game/screens/PlayableSong.h"
#include "game/spawn/SpawnerController.h"

void GUIMainMenu::Awake() { inst = this; }

void GUIMainMenu::OnDestroy()
{
    // The event is static and outlives this object, so a handler left in it would point at a
    // destroyed menu.
    GUIOptions::actionEnableMusic.Remove(this, &GUIMainMenu::ActionEnableMusic);
    if (PlayerInfoManager::inst) PlayerInfoManager::inst->actionAllTrakAdd.Remove(this, &GUIMainMenu::OnAllTrakAdd);
    if (inst == this) inst = nullptr;
}

void GUIMainMenu::Start()
{
    if (btnOptions) {
        btnOptions->onClick.RemoveAllListeners();
        btnOptions->onClick.AddListener([this] {
            lastDownloadTrackName.clear();
            if (GUIOptions::inst) GUIOptions::inst->SetActiveViewBlockOptions(true);
        });
    }
    if (PlayerInfoManager::inst) PlayerInfoManager::inst->actionAllTrakAdd.Add(this, &GUIMainMenu::OnAllTrakAdd);
}

// The flag is not looked at; PlayMusicInMainMenu makes its own checks before it plays anything.
void GUIMainMenu::OnAllTrakAdd(bool) { PlayMusicInMainMenu(); }

void GUIMainMenu::ReturnToMenu(bool withAnim)
{
    StartFromController();
    if (!panelMainMenu) return;
    panelMainMenu->gameObject()->SetActive(true);
    // The slide out from the start of a run may still be moving the panel, and left alive it would
    // pull against the position set below.
    engine::Tweens::Kill(panelMainMenu);
    // A duration of 0 makes SetColor set the tint at once instead of tweening it.
    if (GUIFadeBack::inst) GUIFadeBack::inst->SetColor(GUIFadeBack::kMenuTint, withAnim ? kSlide : 0.f);
    if (withAnim) {
        engine::DOAnchorPos(panelMainMenu, {0.f, 0.f}, kSlide);
    } else {
        panelMainMenu->SetAnchoredPosition({0.f, 0.f});
    }
    // Back from a run the balance shows again with the menu.
    if (GUIMoney::inst) GUIMoney::inst->StartFromController(withAnim);
    // The menu music follows the options' switch only while the menu is up.
    GUIOptions::actionEnableMusic.Remove(this, &GUIMainMenu::ActionEnableMusic);
    // With the removal just before it, the handler stands in the event once, even when the menu is
    // returned to twice with no run between.
    GUIOptions::actionEnableMusic.Add(this, &GUIMainMenu::ActionEnableMusic);
}

bool GUIMainMenu::TutorialPending() { return TutorialController::inst && TutorialController::inst->needShowTutorial; }

engine::Routine GUIMainMenu::IEnumStartTutorial()
{
    co_await engine::WaitForSeconds{kTutorialDelay};
    // The bot (or anything else) may have taken the lesson away meanwhile.
    if (!TutorialPending() || !PlayerInfoManager::inst || !btnBigPlay) co_return;
    // Must come before the click, because ClickBigPlay reads the song back through GetLastSong.
    PlayerInfoManager::inst->SetLastSong(PlayerInfoManager::inst->defaultTrackId);
    // Runs the listener that StartFromController bound before it started this coroutine, so the
    // lesson begins exactly like a press of the button.
    btnBigPlay->onClick.Invoke();
}

void GUIMainMenu::StartFromController()
{
    RemoveCards();
    if (PlayerInfoManager::inst) {
        const auto& list = PlayerInfoManager::inst->GetListOnePlateTrackInfo();
        // Two passes over one list put the open songs first and keep the list's own order within
        // each group: locked A, open B, open C are added as B, C, A.
        for (const auto& entry : list)
            if (!entry.dontUseThisTrack && entry.typeOpen == TypeOpen::open) AddCard(entry);
        for (const auto& entry : list)
            if (!entry.dontUseThisTrack && entry.typeOpen != TypeOpen::open) AddCard(entry);
    }
    for (OneCardSong* card : listOneCardSong) {
        // The stored place counts from 1, and 0 leaves the card where it was added; a 1 becomes
        // sibling 0, the top. This waits until all cards exist and comes before PlaceCards, which
        // reads its positions from the child order.
        if (card->entry().siblingIndex != 0) card->transform()->SetSiblingIndex(card->entry().siblingIndex - 1);
    }
    PlaceCards();
    ShowLastSong();
    if (btnBigPlay) {
        btnBigPlay->SetInteractable(true);
        // This method runs again at each return to the menu; without the removal one press would
        // start the run once for every earlier visit.
        btnBigPlay->onClick.RemoveAllListeners();
        btnBigPlay->onClick.AddListener([this] { ClickBigPlay(); });
    }
    if (TutorialPending()) StartCoroutine(IEnumStartTutorial());
    AndroidBackButton::SetState(StateInApplication::mainMenu);
}

void GUIMainMenu::RemoveCards()
{
    for (OneCardSong* card : listOneCardSong) {
        // Out of the column at once, so the new cards' places count only themselves.
        card->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(card->gameObject());
    }
    listOneCardSong.clear();
}

void GUIMainMenu::AddCard(const OnePlateTrackInfo& entry)
{
    if (!poolOneCardSong || !parentForCard) return;
    auto* card = DPPool::Spawn<OneCardSong>(poolOneCardSong, parentForCard->transform());
    if (!card) return;
    card->cardOnResult = false;
    card->transform()->SetLocalScale({1.f, 1.f, 1.f});
    card->Setup(entry, true);
    card->gameObject()->SetActive(true);
    listOneCardSong.push_back(card);
}

// The cards stand in a column in the order of the list's children, top first.
void GUIMainMenu::PlaceCards()
{
    if (!parentForCard) return;
    engine::Transform* column = parentForCard->transform();
    const float pitch = cardHeight + cardGap;
    for (std::size_t i = 0; i < column->childCount(); ++i) {
        auto* rect = column->GetChild(i)->GetComponent<engine::RectTransform>();
        // The y axis points up, so places further down are more negative. With a height of 230 and
        // a gap of 24 the pitch is 254: the first centre is at -24 - 115 = -139, the second at
        // -393.
        if (rect) rect->SetAnchoredPosition({0.f, -cardGap - cardHeight * 0.5f - pitch * static_cast<float>(i)});
    }
    const engine::Vector2 size = parentForCard->sizeDelta();
    // One gap above the first card and one below each card: three cards at the default sizes need
    // 24 + 3 * 254 = 786. Only the height changes, the width is kept.
    parentForCard->SetSizeDelta({size.x, cardGap + pitch * static_cast<float>(column->childCount())});
    if (scrollCards) scrollCards->SetScrollOffset({0.f, 0.f});
}

void GUIMainMenu::ShowLastSong()
{
    if (!PlayerInfoManager::inst) return;
    const OnePlateTrackInfo* last =
        PlayerInfoManager::inst->GetOnePlateTrackInfo(PlayerInfoManager::inst->GetLastSong());
    if (!last) {
        engine::Debug::LogError("GUIMainMenu: the last song is not in the catalogue");
        return;
    }
    lastNameSong = last->nameFileMp3;
    if (lastSongName) lastSongName->SetText(last->nameSong());
    if (TableController::inst) TableController::inst->SetTreeByTheme(last->typeTheme);
    // If the tracks are not ready yet the music is skipped here, and OnAllTrakAdd starts it when
    // the event arrives.
    if (PlayerInfoManager::inst->allTrakAdd()) PlayMusicInMainMenu();
    if (BackgroundController::inst && Helper::inst)
        BackgroundController::inst->SetBackground(Helper::inst->GetSongBackgroundByTypeTheme(last->typeTheme), 0.f);
}

OneCardSong* GUIMainMenu::CardOf(const std::string& id) const
{
    for (OneCardSong* card : listOneCardSong)
        if (card->entry().nameFileMp3 == id) return card;
    return nullptr;
}

void GUIMainMenu::ClickBigPlay()
{
    // Stays off until StartFromController turns it on again, so a second press during the slide
    // cannot start the run twice.
    if (btnBigPlay) btnBigPlay->SetInteractable(false);
    lastDownloadTrackName.clear();
    if (!PlayerInfoManager::inst) {
        engine::Debug::LogError("GUIMainMenu: no player data to take the last song from");
        return;
    }
    const std::string id = PlayerInfoManager::inst->GetLastSong();
    lastNameSong = id;
    if (auto* entry = PlayerInfoManager::inst->GetOnePlateTrackInfo(id); entry && TableController::inst)
        TableController::inst->SetTreeByTheme(entry->typeTheme);
    if (SoundController::inst) SoundController::inst->StartFromController(id);
    StartPlayThisSong();
}

void GUIMainMenu::PlaySong(const std::string& id)
{
    // An empty reason means the song can be played. Otherwise the menu stays as it is and the
    // stored last song is not changed.
    if (const std::string why = PlayableSong::WhyNot(id); !why.empty()) {
        engine::Debug::LogError("GUIMainMenu: " + why);
        return;
    }
    if (auto* entry = PlayerInfoManager::inst ? PlayerInfoManager::inst->GetOnePlateTrackInfo(id) : nullptr) {
        if (TableController::inst) TableController::inst->SetTreeByTheme(entry->typeTheme);
    }
    if (SoundController::inst) SoundController::inst->StartFromController(id);
    if (PlayerInfoManager::inst) PlayerInfoManager::inst->SetLastSong(id);
    StartPlayThisSong();
}

void GUIMainMenu::StartPlayThisSong()
{
    GUIOptions::actionEnableMusic.Remove(this, &GUIMainMenu::ActionEnableMusic);
    if (MainLogic::inst) MainLogic::inst->isHardStopGame = false;
    if (GUIMoney::inst) GUIMoney::inst->SetActiveViewBlockMoney(false);
    if (GUIFadeBack::inst) GUIFadeBack::inst->SetColor(GP::colorZero, kSlide);
    if (panelMainMenu) {
        engine::Tweens::Kill(panelMainMenu);
        engine::DOAnchorPos(panelMainMenu, {GP::outScreenPos, 0.f}, kSlide);
    }
    if (SpawnerController::inst) SpawnerController::inst->StartFromController();
    if (GUIStartModal::inst) GUIStartModal::inst->StartFromController(true, false);
    if (GameView::inst) GameView::inst->MoveBackgroundGamePos();
    if (TowerController::inst) TowerController::inst->StartFromController();
    if (TableController::inst) TableController::inst->StartFromController();
    if (GUIUpStars::inst) GUIUpStars::inst->StartFromController();
    if (PlayerController::inst) PlayerController::inst->Resets();
    if (ScoreController::inst) ScoreController::inst->Resets();
    // Raised after the resets above, so the flag does not go up over the score of the run before.
    if (MainLogic::inst) MainLogic::inst->isPlayGame = true;
}

void GUIMainMenu::PlayMusicInMainMenu()
{
    // Silent while the lesson is pending, since the menu is then about to start the default song
    // by itself.
    if (TutorialPending() || !GUIOptions::isEnableMusic()) return;
    if (SoundController::inst && !lastNameSong.empty()) SoundController::inst->PlayMusicInMainMenu(lastNameSong);
}

void GUIMainMenu::ActionEnableMusic(bool enabled)
{
    if (enabled) {
        // The check of isEnableMusic() inside passes, because SetEnableMusic stores the new value
        // before it raises this event.
        PlayMusicInMainMenu();
    } else if (SoundController::inst && SoundController::inst->audioSource) {
        SoundController::inst->audioSource->Pause();
    }
}
