#include "game/progress/DownloadController.h"

#include "engine/audio/Mp3Decoder.h"
#include "engine/log/Debug.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SafeFileName.h"
#include "game/music/SoundController.h"

#include <cstdio>

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::Debug;

namespace {
std::string Seconds(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(value));
    return text;
}
} // namespace

void DownloadController::Awake()
{
    inst = this;
    RemoveLeftovers();
}

void DownloadController::OnDestroy()
{
    if (inst == this) inst = nullptr;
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

std::string DownloadController::PartialPath(const std::string& id) { return GetFullPathPlatform(id + ".mp3.part"); }

void DownloadController::Failed(const std::string& id, const std::string& reason)
{
    Debug::LogError("DownloadController: " + reason);
    failures_[id] = reason;
}

std::string DownloadController::FailureOf(const std::string& id)
{
    const auto found = failures_.find(id);
    return found != failures_.end() ? found->second : std::string();
}

int DownloadController::RemoveLeftovers()
{
    int removed = 0;
    for (const std::string& name : engine::File::List(engine::Application::persistentDataPath())) {
        const bool partial = name.ends_with(".mp3.part") || name.find(".mp3.tmp-") != std::string::npos;
        if (!partial || !engine::File::Delete(GetFullPathPlatform(name))) continue;
        Debug::LogWarning("DownloadController: removed " + name + ", left by an interrupted download");
        ++removed;
    }
    return removed;
}

// Decodes the file and checks it lasts to the song's last note (a short clip served for
// a long song would never reach the result).
DownloadController::AudioClipPtrOrReason DownloadController::CheckSong(const std::string& id, const std::string& path)
{
    std::string error = "cannot read the file";
    AudioClipPtr clip = engine::Mp3Decoder::DecodeFile(path, id, &error);
    if (!clip) return {nullptr, error};
    const float lastNote = SoundController::inst ? SoundController::inst->LastNoteSeconds(id) : 0.f;
    if (clip->length() < lastNote) {
        return {nullptr, "it lasts " + Seconds(clip->length()) + " but the last note is at " + Seconds(lastNote)};
    }
    return {clip, ""};
}

engine::Routine DownloadController::IEnumLoadTrackFromDevice(std::string id, ClipHandler onClip)
{
    if (!IsUsableId(id, "load")) co_return;
    const std::string path = GetFullPathPlatform(id + ".mp3");
    if (!engine::File::Exists(path)) co_return;
    const AudioClipPtrOrReason song = CheckSong(id, path);
    if (song.clip) {
        if (onClip) onClip(song.clip);
        co_return;
    }
    Debug::LogError("DownloadController: kept song " + path + " does not play (" + song.reason +
                    "); it is deleted and downloaded again");
    engine::File::Delete(path);
    co_await IEnumDownloadTrack(id, onClip, nullptr, nullptr);
}

engine::Routine DownloadController::IEnumDownloadTrack(std::string id, ClipHandler onClip, PercentHandler onPercent,
                                                       FinishedHandler onLoaded)
{
    if (!IsUsableId(id, "download")) {
        if (onLoaded) onLoaded(false);
        co_return;
    }
    // Held by this routine: stopping the routine drops the transfer with it.
    const auto request = engine::HttpRequest::Download(SongUrl(id), PartialPath(id));
    while (!request->isDone()) {
        if (onPercent) onPercent(static_cast<int>(request->progress() * 100.f));
        co_await engine::NextFrame{};
    }
    bool kept = false;
    if (request->succeeded())
        kept = KeepDownload(id, onClip);
    else
        Failed(id, "download of " + request->url() + " failed: " + request->error());
    if (onLoaded) onLoaded(kept);
}

bool DownloadController::KeepDownload(const std::string& id, const ClipHandler& onClip)
{
    // Checked before it is kept: what does not play must not count as a downloaded song.
    const std::string partial = PartialPath(id);
    AudioClipPtrOrReason song;
    try {
        song = CheckSong(id, partial);
    } catch (const std::exception& e) {
        song.reason = e.what();
    }
    if (!song.clip) {
        engine::File::Delete(partial);
        Failed(id, "the download of " + id + " is not the song: " + song.reason);
        return false;
    }
    const std::string path = GetFullPathPlatform(id + ".mp3");
    std::string error;
    if (!engine::File::Rename(partial, path, &error)) {
        engine::File::Delete(partial);
        Failed(id, "the download of " + id + " could not be kept: " + error);
        return false;
    }
    failures_.erase(id);
    Debug::Log("File save to " + path);
    if (onClip) onClip(song.clip);
    return true;
}
