#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"

#include <functional>
#include <map>
#include <string>

// Where a song's audio comes from: built into the game, kept on the device after a
// download, or downloaded now from the content server. Song ids that are not plain
// file names never reach a path or an address: they are refused with a log line.
// A download is streamed to a partial file and kept only once it decodes and lasts at
// least to the song's last note; a kept song that no longer does is deleted and
// downloaded again. Songs decode on the engine's loader thread while the routines wait
// frame by frame, and the clip a download was checked with is the one its first play gets.
class DownloadController : public engine::MonoBehaviour {
public:
    // A song's clip, or why the file is not the song.
    struct AudioClipPtrOrReason {
        engine::AudioClipPtr clip;
        std::string reason;
    };
    using ClipHandler = std::function<void(engine::AudioClipPtr)>;
    using PercentHandler = std::function<void(int)>;
    using FinishedHandler = std::function<void(bool)>;

    static inline DownloadController* inst = nullptr;
    // Base address of the content server, ending in "/zestrolla/".
    static inline std::string urlServer = "http://127.0.0.1:8765/zestrolla/";
    static constexpr const char* kBuiltInFolder = "TrackInBuild/";

    void Awake() override;
    void OnDestroy() override;

    static std::string GetFullPathPlatform(const std::string& fileName);
    static bool CheckTrackOnDevice(const std::string& id);
    static engine::Routine IEnumLoadTrackFromResources(std::string id, ClipHandler onClip);
    static engine::Routine IEnumLoadTrackFromDevice(std::string id, ClipHandler onClip);
    static engine::Routine IEnumDownloadTrack(std::string id, ClipHandler onClip, PercentHandler onPercent,
                                              FinishedHandler onLoaded);

    // The address of a song on the server (urlServer, id, ".mp3").
    static std::string SongUrl(const std::string& id);
    // Where a download is written until it is known to be the song.
    static std::string PartialPath(const std::string& id);
    // Why the latest download of the song failed; empty after a success.
    static std::string FailureOf(const std::string& id);
    // Removes what interrupted downloads left in the data folder; gives the count.
    static int RemoveLeftovers();

private:
    static bool IsUsableId(const std::string& id, const char* operation);
    static void Failed(const std::string& id, const std::string& reason);
    static AudioClipPtrOrReason Judge(const std::string& id, const engine::AudioClipPtr& clip,
                                      const std::string& error);
    static engine::Routine IEnumCheckSong(std::string id, std::string path, AudioClipPtrOrReason& out);
    static engine::Routine IEnumKeepDownload(std::string id, ClipHandler onClip, bool& kept);
    // The clip of the latest download, until the song is first loaded.
    static engine::AudioClipPtr TakeChecked(const std::string& id);

    static inline std::map<std::string, std::string> failures_;
    static inline engine::AudioClipPtr checked_;
};
