#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Prefab.h"
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine

class OneCardSong;
struct OnePlateTrackInfo;

// The screen between runs: the song cards in a scrolling column (open songs first), the big
// play button with the last song's title, the options button and the menu music.
class GUIMainMenu : public engine::MonoBehaviour {
public:
    static inline GUIMainMenu* inst = nullptr;
    static constexpr float kSlide = 0.5f;
    static constexpr float kTutorialDelay = 0.2f;

    engine::Text* lastSongName = nullptr;
    engine::Button* btnBigPlay = nullptr;
    engine::RectTransform* panelMainMenu = nullptr;
    engine::CanvasGroup* menuGroup = nullptr;
    // The card template the cards are taken from, through the pool.
    engine::Prefab poolOneCardSong;
    engine::RectTransform* parentForCard = nullptr;
    engine::ScrollRect* scrollCards = nullptr;
    std::vector<OneCardSong*> listOneCardSong;
    engine::Button* btnOptions = nullptr;
    std::string lastNameSong;
    std::string lastDownloadTrackName;
    // The column's spacing, in canvas units.
    float cardHeight = 230.f;
    float cardGap = 24.f;

    void ReturnToMenu(bool withAnim);
    // Builds the cards again and shows the last song.
    void StartFromController();
    // Leaves the menu and starts a run of the song already handed to the music controller.
    void StartPlayThisSong();
    // The big play button: the last song (or the default one) starts again.
    void ClickBigPlay();
    // Starts a run of this song the way a card tap does.
    void PlaySong(const std::string& id);
    void PlayMusicInMainMenu();
    void ActionEnableMusic(bool enabled);
    // The card showing this song, or none.
    OneCardSong* CardOf(const std::string& id) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RemoveCards();
    void AddCard(const OnePlateTrackInfo& entry);
    void PlaceCards();
    void ShowLastSong();
    void OnAllTrakAdd(bool ready);
    // The first launch's lesson: the menu starts the default song by itself.
    static bool TutorialPending();
    engine::Routine IEnumStartTutorial();
};
