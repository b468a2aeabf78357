/*
 * Finds a song's audio in the build, in the data folder or on the server, and hands the decoded
 * clip to a callback. A download goes to a partial file, is decoded and measured against the
 * song's last note, and only then renamed to its final name. The clip from that check waits in
 * checked_ for the next load from the device. A kept file that fails the same check is deleted and
 * goes through the download path again. The failure reasons and the waiting clip are static, so
 * they are shared by all callers and outlive the component.
 */
#include "game/progress/DownloadController.h"

#include "engine/audio/AudioLoader.h"
#include "engine/log/Debug.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SafeFileName.h"
#include "game/music/SoundController.h"

#include <cstdio>
#include <utility>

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
    // Done at start-up because it cannot tell a leftover from the partial file of a transfer still
    // running.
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

engine::Routine DownloadController::IEnumLoadTrackFromResources(std::string id, ClipHandler onClip)
{
    AudioClipPtr clip;
    if (IsUsableId(id, "load")) {
        // The song's own audio first: a chart or picture of the same name must not win.
        auto path = engine::Resources::Locate(kBuiltInFolder + id + ".mp3");
        if (!path) path = engine::Resources::Locate(kBuiltInFolder + id);
        if (!path) {
            Debug::LogWarning("DownloadController: no built-in audio " + std::string(kBuiltInFolder) + id);
        } else {
            const auto load = engine::AudioLoader::LoadFile(*path, id);
            if (!load->isDone()) co_await load->Finished();
            clip = load->clip();
            if (!clip)
                Debug::LogError("DownloadController: built-in audio of " + id + " does not play: " + load->error());
        }
    }
    // Reached on each path, with a null clip when the id is refused, the file is missing or it
    // does not decode.
    if (onClip) onClip(clip);
}

std::string DownloadController::PartialPath(const std::string& id) { return GetFullPathPlatform(id + ".mp3.part"); }

void DownloadController::Failed(const std::string& id, const std::string& reason)
{
    Debug::LogError("DownloadController: " + reason);
    // Only the latest reason per song is held. A refused id does not get here, so FailureOf stays
    // empty for it.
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
        // "song.mp3.part" and "song.mp3.tmp-1" match; a finished "song.mp3" does not.
        const bool partial = name.ends_with(".mp3.part") || name.find(".mp3.tmp-") != std::string::npos;
        if (!partial || !engine::File::Delete(GetFullPathPlatform(name))) continue;
        Debug::LogWarning("DownloadController: removed " + name + ", left by an interrupted download");
        ++removed;
    }
    return removed;
}

// A decoded file is the song only when it lasts to the song's last note (a short clip served
// for a long song would never reach the result).
DownloadController::AudioClipPtrOrReason DownloadController::Judge(const std::string& id, const AudioClipPtr& clip,
                                                                   const std::string& error)
{
    if (!clip) return {nullptr, error.empty() ? "cannot read the file" : error};
    // Without a SoundController the limit is 0, so any length passes. With the last note at 95.5
    // s, a clip of 30 s is refused and one of exactly 95.5 s is taken.
    const float lastNote = SoundController::inst ? SoundController::inst->LastNoteSeconds(id) : 0.f;
    if (clip->length() < lastNote) {
        return {nullptr, "it lasts " + Seconds(clip->length()) + " but the last note is at " + Seconds(lastNote)};
    }
    return {clip, ""};
}

// out is written after the wait, so the caller must keep it alive until the routine ends; both
// callers co_await it with a local of their own.
engine::Routine DownloadController::IEnumCheckSong(std::string id, std::string path, AudioClipPtrOrReason& out)
{
    const auto load = engine::AudioLoader::LoadFile(path, id);
    if (!load->isDone()) co_await load->Finished();
    out = Judge(id, load->clip(), load->error());
}

AudioClipPtr DownloadController::TakeChecked(const std::string& id)
{
    // The name is compared with the song id, so a clip waiting for another song stays where it is.
    if (!checked_ || checked_->name() != id) return nullptr;
    return std::exchange(checked_, nullptr);
}

// onClip is called only with a clip that passed the check: a refused id, a missing file or a
// failed new download ends the routine without a call.
engine::Routine DownloadController::IEnumLoadTrackFromDevice(std::string id, ClipHandler onClip)
{
    if (!IsUsableId(id, "load")) co_return;
    const std::string path = GetFullPathPlatform(id + ".mp3");
    if (!engine::File::Exists(path)) co_return;
    AudioClipPtrOrReason song{TakeChecked(id), ""};
    if (!song.clip) co_await IEnumCheckSong(id, path, song);
    if (song.clip) {
        if (onClip) onClip(song.clip);
        co_return;
    }
    Debug::LogError("DownloadController: kept song " + path + " does not play (" + song.reason +
                    "); it is deleted and downloaded again");
    // Deleted before the download, so that if the download fails the bad file does not still count
    // as a song on the device.
    engine::File::Delete(path);
    co_await IEnumDownloadTrack(id, onClip, nullptr, nullptr);
    TakeChecked(id); // this play has it already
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
    // The percent is cut, not rounded: 0.379 gives 37. The loop may end before 100 is reported, so
    // onLoaded is the sign of the end.
    while (!request->isDone()) {
        if (onPercent) onPercent(static_cast<int>(request->progress() * 100.f));
        co_await engine::NextFrame{};
    }
    bool kept = false;
    if (request->succeeded())
        co_await IEnumKeepDownload(id, onClip, kept);
    else
        Failed(id, "download of " + request->url() + " failed: " + request->error());
    // Comes after onClip, and is false for a failed transfer as well as for a file that was
    // refused or could not be renamed.
    if (onLoaded) onLoaded(kept);
}

engine::Routine DownloadController::IEnumKeepDownload(std::string id, ClipHandler onClip, bool& kept)
{
    // Checked before it is kept: what does not play must not count as a downloaded song.
    const std::string partial = PartialPath(id);
    AudioClipPtrOrReason song;
    co_await IEnumCheckSong(id, partial, song);
    if (!song.clip) {
        engine::File::Delete(partial);
        Failed(id, "the download of " + id + " is not the song: " + song.reason);
        co_return;
    }
    const std::string path = GetFullPathPlatform(id + ".mp3");
    std::string error;
    // The rename is what makes the song count as downloaded, since CheckTrackOnDevice looks for
    // the final name only.
    if (!engine::File::Rename(partial, path, &error)) {
        engine::File::Delete(partial);
        Failed(id, "the download of " + id + " could not be kept: " + error);
        co_return;
    }
    failures_.erase(id);
    Debug::Log("File save to " + path);
    // Played next, most likely: its first play takes this clip instead of decoding the file again.
    checked_ = song.clip;
    kept = true;
    if (onClip) onClip(song.clip);
}
