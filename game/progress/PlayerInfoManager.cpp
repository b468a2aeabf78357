/*
 * Keeps the song catalogue in memory and the rest of the player's state directly in PlayerPrefs. A
 * load puts the stored catalogue in place of the content one, marks which songs have audio at
 * hand, rebuilds the shared list of such songs, marks again and then announces the result. Changes
 * to a song's record reach storage only through SaveMusicData, while money, the last song and the
 * tutorial flag are written as they change. Song choice and downloads look records up by id in the
 * same catalogue.
 */
#include "game/progress/PlayerInfoManager.h"

#include "engine/log/Debug.h"
#include "engine/scene/Random.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/SafetyAction.h"
#include "game/music/SoundController.h"
#include "game/progress/DownloadController.h"
#include "game/progress/SaturatingAdd.h"
#include "game/progress/SaveWrapper.h"
#include "game/progress/TrackTitles.h"
#include "game/screens/GUIMoney.h"

#include <algorithm>
#include <chrono>

using engine::Debug;
using engine::PlayerPrefs;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A stored catalogue that does not parse is kept beside the preferences, so the
// player's progress can still be recovered by hand after the game starts afresh.
std::string KeepUnreadableCatalogue(const std::string& text)
{
    // The seconds in the name keep a later failure from overwriting an earlier copy; two within
    // the same second would share one file.
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string path =
        DownloadController::GetFullPathPlatform("SaveMusicData.unreadable-" + std::to_string(stamp) + ".json");
    // The result goes straight into the caller's log line, so a failed write gives readable words
    // in place of a path.
    return engine::File::WriteAllText(path, text) ? path : std::string("nowhere (the copy failed)");
}

} // namespace

void PlayerInfoManager::Awake() { inst = this; }

void PlayerInfoManager::OnDestroy()
{
    // Another instance may have taken inst over in its own Awake; clearing it then would cut off
    // the live one.
    if (inst == this) inst = nullptr;
}

void PlayerInfoManager::SetAllTrakAdd(bool value)
{
    // Stored before the event goes out, so a listener that asks allTrakAdd() already sees the new
    // value.
    allTrakAdd_ = value;
    SafetyAction::SafeInvoke(actionAllTrakAdd, value);
}

void PlayerInfoManager::StartFromController() { LoadAllData(); }

void PlayerInfoManager::LoadAllData()
{
    // The marking below reads the list before rebuilding it: songs already listed
    // would be skipped by the rebuild and lost, so every load starts from an empty list.
    AvailableTracks().clear();
    ReadStoredCatalogue();
    // With the list empty this sets isDownloadTrack to false on every usable song, whatever was
    // stored. A downloaded song whose file has since gone is then not added below and stays false;
    // one still on the device is added and set back to true by the second pass.
    CheckTracksForDownloads();
    AddDownloadTracks();
    CheckTracksForDownloads();
    SetAllTrakAdd(true);
}

void PlayerInfoManager::ReadStoredCatalogue()
{
    const std::string text = PlayerPrefs::GetString(keySaveMusicData, "");
    if (text.empty()) return;
    std::string error;
    auto stored = SaveWrapper::FromJson(text, &error);
    if (!stored) {
        const std::string copy = KeepUnreadableCatalogue(text);
        Debug::LogError("PlayerInfoManager: the stored catalogue does not parse (" + error +
                        "); keeping the content catalogue, the stored text is copied to " + copy);
        return;
    }
    // The stored list replaces the content list as a whole, with no merging by id. Pointers into
    // the old list are invalid from here on.
    listOnePlateTrackInfo = std::move(stored->listOnePlateTrackInfo);
}

// Writes the whole catalogue, so edits made through a pointer from GetOnePlateTrackInfo are lost
// at exit unless this runs after them.
void PlayerInfoManager::SaveMusicData()
{
    PlayerPrefs::SetString(keySaveMusicData, SaveWrapper{listOnePlateTrackInfo}.ToJson());
}

void PlayerInfoManager::SaveAllData() { SaveMusicData(); }

// Linear search in which the first record wins if an id occurs twice. The pointer goes into the
// vector, so it must not be kept across a load, a clear or any other change of the list's size.
OnePlateTrackInfo* PlayerInfoManager::GetOnePlateTrackInfo(const std::string& id)
{
    const auto found = std::find_if(listOnePlateTrackInfo.begin(), listOnePlateTrackInfo.end(),
                                    [&id](const OnePlateTrackInfo& info) { return info.nameFileMp3 == id; });
    return found == listOnePlateTrackInfo.end() ? nullptr : &*found;
}

// Gives ids in catalogue order. GetLastSong falls back to defaultTrackId, so before any song was
// played the default song is left out too.
std::vector<std::string>
PlayerInfoManager::Candidates(const std::function<bool(const OnePlateTrackInfo&)>& accept) const
{
    const std::string last = GetLastSong();
    std::vector<std::string> ids;
    for (const OnePlateTrackInfo& info : listOnePlateTrackInfo) {
        if (!info.dontUseThisTrack && info.nameFileMp3 != last && accept(info)) ids.push_back(info.nameFileMp3);
    }
    return ids;
}

// Tries three groups in turn and picks at random within the first that is not empty: songs opened
// by ads, songs the player can pay for now, then any other usable song, even one too dear. With 50
// money and no ads songs, a song priced 50 qualifies for the second group and one priced 60 does
// not.
OnePlateTrackInfo* PlayerInfoManager::GetNextPriorySong()
{
    const int32_t money = GetMoney();
    auto ids = Candidates([](const OnePlateTrackInfo& info) { return info.typeOpen == TypeOpen::ads; });
    if (ids.empty()) {
        ids = Candidates([money](const OnePlateTrackInfo& info) {
            return info.typeOpen == TypeOpen::money && info.moneyForOpen <= money;
        });
    }
    if (ids.empty()) ids = Candidates([](const OnePlateTrackInfo&) { return true; });
    if (ids.empty()) return nullptr; // a single usable song: nothing to suggest
    // The upper bound must be exclusive here: with three ids the valid indexes are 0 to 2.
    return GetOnePlateTrackInfo(ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))]);
}

std::string PlayerInfoManager::GetNameSongByNameTrack(const std::string& id) const { return TrackTitles::Get(id); }

void PlayerInfoManager::SetLastSong(const std::string& id) { PlayerPrefs::SetString(keyLastSong, id); }

std::string PlayerInfoManager::GetLastSong() const { return LastSongOr(defaultTrackId); }

std::string PlayerInfoManager::LastSongOr(const std::string& defaultId)
{
    const std::string last = PlayerPrefs::GetString(keyLastSong, "");
    return last.empty() ? defaultId : last;
}

int32_t PlayerInfoManager::GetMoney() const { return PlayerPrefs::GetInt(keyMoney, 0); }

// A negative amount takes money away. The sum stops at the 32-bit limits, so 2147483600 plus 100
// is stored as 2147483647.
void PlayerInfoManager::AddMoney(int32_t amount)
{
    SetNewMoney(SaturatingAdd(GetMoney(), amount));
    if (GUIMoney::inst) GUIMoney::inst->UpdateMoney();
}

void PlayerInfoManager::SetNewMoney(int32_t amount) { PlayerPrefs::SetInt(keyMoney, amount); }

// Which vector this is depends on whether a SoundController exists at the moment of the call, so
// ask again rather than keep the reference.
std::vector<std::string>& PlayerInfoManager::AvailableTracks()
{
    return SoundController::inst ? SoundController::inst->listAudioClipsInBuild : ownAvailableTracks_;
}

bool PlayerInfoManager::IsBuiltIn(const std::string& id) const { return Contains(builtInTrackIds, id); }

void PlayerInfoManager::CheckTracksForDownloads()
{
    const auto& available = AvailableTracks();
    for (OnePlateTrackInfo& info : listOnePlateTrackInfo) {
        // Songs marked dontUseThisTrack keep the flag they were loaded with.
        if (!info.dontUseThisTrack) info.isDownloadTrack = Contains(available, info.nameFileMp3);
    }
}

void PlayerInfoManager::AddDownloadTracks()
{
    auto& available = AvailableTracks();
    available.clear();
    for (const OnePlateTrackInfo& info : listOnePlateTrackInfo) {
        if (info.dontUseThisTrack || info.isDownloadTrack) continue;
        if (IsBuiltIn(info.nameFileMp3) || DownloadController::CheckTrackOnDevice(info.nameFileMp3))
            available.push_back(info.nameFileMp3);
    }
}

void PlayerInfoManager::DownloadThisTrack(const std::string& id, std::function<void(int)> onPercent,
                                          std::function<void(bool)> onLoaded)
{
    // Runs later, when the clip arrives, so the id is captured by value and both the list and the
    // record are looked up at that moment; the catalogue may have been replaced in between.
    auto onClip = [this, id](const engine::AudioClipPtr& clip) {
        AvailableTracks().push_back(clip->name());
        if (OnePlateTrackInfo* info = GetOnePlateTrackInfo(id)) info->isDownloadTrack = true;
    };
    StartCoroutine(DownloadController::IEnumDownloadTrack(id, onClip, std::move(onPercent), std::move(onLoaded)));
}

// Only the presence of the key counts; the text stored by SetEndTutorial is not read.
bool PlayerInfoManager::NeedTutorial() const { return !PlayerPrefs::HasKey(keyTutorial); }

void PlayerInfoManager::SetEndTutorial() { PlayerPrefs::SetString(keyTutorial, "true"); }

void PlayerInfoManager::ClearTutorKey() { PlayerPrefs::DeleteKey(keyTutorial); }

// Wipes the keys of other classes too, such as SaveManager's. The catalogue in memory stays, and a
// later SaveMusicData writes it back.
void PlayerInfoManager::ClearAllPreferences() { PlayerPrefs::DeleteAll(); }

// Empties the catalogue in memory only; saving afterwards would overwrite the stored progress with
// an empty list.
void PlayerInfoManager::ClearListDONT_PUSH() { listOnePlateTrackInfo.clear(); }

void PlayerInfoManager::TESTADDMONEY_1000() { AddMoney(1000); }
