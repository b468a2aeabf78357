#pragma once
#include "engine/scene/MonoBehaviour.h"
#include <string>

// The main menu with the song cards and the big play button.
// For now it offers the calls other controllers make and the run start.
class GUIMainMenu : public engine::MonoBehaviour {
public:
    static inline GUIMainMenu* inst = nullptr;

    std::string lastNameSong;
    std::string lastDownloadTrackName;

    void ReturnToMenu(bool withAnim);
    // The big play button: the last song (or the default one) starts again.
    void ClickBigPlay();
    // Leaves the menu and starts a run of the song already handed to the music controller.
    void StartPlayThisSong();
    // Starts a run of this song the way a card tap does.
    void PlaySong(const std::string& id);

    void Awake() override;
    void OnDestroy() override;
};
