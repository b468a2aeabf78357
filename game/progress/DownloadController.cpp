#include "game/progress/DownloadController.h"

#include "engine/log/Debug.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SafeFileName.h"
#include "game/music/MusicLinks.h"

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::Debug;

void DownloadController::Awake()
{
    inst = this;
    // The sound controller asks here for a song's audio.
    MusicLinks::loadTrackFromResources = &DownloadController::LoadTrackFromResources;
    MusicLinks::loadTrackFromDevice = &DownloadController::IEnumLoadTrackFromDevice;
}

void DownloadController::OnDestroy()
{
    if (inst != this) return;
    inst = nullptr;
    MusicLinks::loadTrackFromResources = nullptr;
    MusicLinks::loadTrackFromDevice = nullptr;
}

std::string DownloadController::GetFullPathPlatform(const std::string& fileName)
{
    return engine::Application::persistentDataPath() + "/" + fileName;
}

std::string DownloadController::SongUrl(const std::string& id) { return urlServer + id + ".mp3"; }

bool DownloadController::IsUsableId(const std::string& id, const char* operation)
{
    if (engine::SafeFileName::IsValid(id)) return true;
    Debug::LogError(std::string("DownloadController: refused to ") + operation + " the song id \"" + id +
                    "\": an id is a plain file name (letters, digits, _ - .)");
    return false;
}

bool DownloadController::CheckTrackOnDevice(const std::string& id)
{
    return IsUsableId(id, "look for") && engine::File::Exists(GetFullPathPlatform(id + ".mp3"));
}

void DownloadController::LoadTrackFromResources(const std::string& id, const ClipHandler& onClip)
{
    AudioClipPtr clip;
    if (IsUsableId(id, "load")) {
        // The song's own audio first: a chart or picture of the same name must not win.
        auto bytes = engine::Resources::LoadBytes(kBuiltInFolder + id + ".mp3");
        if (!bytes) bytes = engine::Resources::LoadBytes(kBuiltInFolder + id);
        std::string error;
        if (!bytes)
            Debug::LogWarning("DownloadController: no built-in audio " + std::string(kBuiltInFolder) + id);
        else if (!(clip = AudioClip::LoadFromBytes(*bytes, id, &error)))
            Debug::LogError("DownloadController: built-in audio of " + id + " does not play: " + error);
    }
    if (onClip) onClip(clip);
}

engine::Routine DownloadController::IEnumLoadTrackFromDevice(std::string id, ClipHandler onClip)
{
    if (!IsUsableId(id, "load")) co_return;
    const std::string path = GetFullPathPlatform(id + ".mp3");
    if (!engine::File::Exists(path)) co_return;
    const auto bytes = engine::File::ReadAllBytes(path);
    std::string error = "cannot read the file";
    const AudioClipPtr clip = bytes ? AudioClip::LoadFromBytes(*bytes, id, &error) : nullptr;
    if (!clip) {
        Debug::LogError("DownloadController: kept song " + path + " does not play: " + error);
        co_return;
    }
    if (onClip) onClip(clip);
}

engine::Routine DownloadController::IEnumDownloadTrack(std::string id, ClipHandler onClip, PercentHandler onPercent,
                                                       FinishedHandler onLoaded)
{
    if (!IsUsableId(id, "download")) {
        if (onLoaded) onLoaded(false);
        co_return;
    }
    // Held by this routine: stopping the routine drops the transfer with it.
    const auto request = engine::HttpRequest::Get(SongUrl(id));
    while (!request->isDone()) {
        if (onPercent) onPercent(static_cast<int>(request->progress() * 100.f));
        co_await engine::NextFrame{};
    }
    bool kept = false;
    if (request->succeeded())
        kept = KeepDownloadSafely(id, request->TakeData(), onClip);
    else
        Debug::LogWarning("DownloadController: download of " + request->url() + " failed: " + request->error());
    if (onLoaded) onLoaded(kept);
}

// Whatever goes wrong while keeping the file, the caller hears "not loaded".
bool DownloadController::KeepDownloadSafely(const std::string& id, std::vector<std::uint8_t> bytes,
                                            const ClipHandler& onClip)
{
    try {
        return KeepDownload(id, std::move(bytes), onClip);
    } catch (const std::exception& e) {
        Debug::LogError("DownloadController: the download of " + id + " could not be kept: " + e.what());
        return false;
    }
}

bool DownloadController::KeepDownload(const std::string& id, std::vector<std::uint8_t> bytes, const ClipHandler& onClip)
{
    // Decoded before it is kept: what does not play must not count as a downloaded song.
    std::string error;
    const AudioClipPtr clip = AudioClip::LoadFromBytes(bytes, id, &error);
    if (!clip) {
        Debug::LogError("DownloadController: the download of " + id + " is not playable audio: " + error);
        return false;
    }
    const std::string path = GetFullPathPlatform(id + ".mp3");
    if (!engine::File::WriteAllBytes(path, bytes, &error)) {
        Debug::LogError("DownloadController: the download of " + id + " could not be kept: " + error);
        return false;
    }
    Debug::Log("File save to " + path);
    if (onClip) onClip(clip);
    return true;
}
