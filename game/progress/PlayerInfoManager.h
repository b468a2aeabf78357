#pragma once

#include "engine/event/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/progress/OnePlateTrackInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Everything the game remembers about the player between launches: the song catalogue
// with progress, money, the last song and the tutorial flag. It also decides which
// songs have their audio available and hosts song downloads.
class PlayerInfoManager : public engine::MonoBehaviour {
public:
    static inline PlayerInfoManager* inst = nullptr;

    static constexpr const char* keySaveMusicData = "SaveMusicData";
    static constexpr const char* keyLastSong = "LastSong";
    static constexpr const char* keyMoney = "Money";
    static constexpr const char* keyTutorial = "Tutorial";

    // Content data, set before the load: the catalogue, the four songs built into the
    // game and the song used when none was played yet.
    std::vector<OnePlateTrackInfo> listOnePlateTrackInfo;
    std::vector<std::string> builtInTrackIds;
    std::string defaultTrackId;

    engine::Event<bool> actionAllTrakAdd;

    void Awake() override;
    void OnDestroy() override;

    bool allTrakAdd() const { return allTrakAdd_; }
    void SetAllTrakAdd(bool value);

    void StartFromController();
    void LoadAllData();
    void SaveMusicData();
    void SaveAllData();

    std::vector<OnePlateTrackInfo>& GetListOnePlateTrackInfo() { return listOnePlateTrackInfo; }
    OnePlateTrackInfo* GetOnePlateTrackInfo(const std::string& id);
    // The song to suggest after a run; nothing when no other usable song exists.
    OnePlateTrackInfo* GetNextPriorySong();
    std::string GetNameSongByNameTrack(const std::string& id) const;

    void SetLastSong(const std::string& id);
    std::string GetLastSong() const;
    // The last song as stored, or `defaultId` when none was played yet (before this component exists).
    static std::string LastSongOr(const std::string& defaultId);
    int32_t GetMoney() const;
    void AddMoney(int32_t amount);

    // The songs whose audio is at hand: the music controller's list, or one of our own
    // while there is no music controller.
    std::vector<std::string>& AvailableTracks();
    bool IsBuiltIn(const std::string& id) const;
    void CheckTracksForDownloads();
    void AddDownloadTracks();
    void DownloadThisTrack(const std::string& id, std::function<void(int)> onPercent,
                           std::function<void(bool)> onLoaded);

    bool NeedTutorial() const;
    void SetEndTutorial();
    void ClearTutorKey();
    void ClearAllPreferences();
    void ClearListDONT_PUSH();
    void TESTADDMONEY_1000();

private:
    void SetNewMoney(int32_t amount);
    void ReadStoredCatalogue();
    std::vector<std::string> Candidates(const std::function<bool(const OnePlateTrackInfo&)>& accept) const;

    bool allTrakAdd_ = false;
    std::vector<std::string> ownAvailableTracks_;
};
