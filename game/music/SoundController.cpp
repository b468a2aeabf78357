#include "game/music/SoundController.h"

#include "game/core/GP.h"
#include "game/music/ChartTimingConverter.h"
#include "game/music/InterfaceSounds.h"
#include "game/music/LogText.h"
#include "game/music/TrackTiming.h"
#include "game/music/TrackTimingFile.h"
#include "game/play/BackgroundController.h"
#include "game/run/MainLogic.h"
#include "game/screens/GUIOptions.h"
#include "game/screens/Helper.h"

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace {
// A primed song waits here, just past its first sample, so its first frame is heard
// when the run starts playing it.
constexpr float kPrimedTime = 0.0001f;
constexpr float kSongVolume = 0.4f;
constexpr float kMenuVolume = 0.2f;
constexpr float kRewind = 2.f;
constexpr float kBackgroundFade = 0.5f;
} // namespace

void SoundController::Awake()
{
    inst = this;
    if (audioSource == nullptr) {
        audioSource = gameObject()->AddComponent<engine::AudioSource>();
    }
    if (AudioSourceSound == nullptr) {
        AudioSourceSound = gameObject()->AddComponent<engine::AudioSource>();
    }
    if (Sounds.empty()) {
        Sounds = InterfaceSounds::MakeAll();
    }
}

void SoundController::OnEnable() { SubscribePause(); }

// Once only, however often the component is enabled: the handler is removed once, on destroy.
void SoundController::SubscribePause()
{
    if (!subscribed_ && MainLogic::inst != nullptr) {
        MainLogic::inst->actionOnPause.Add(this, &SoundController::SetPause);
        subscribed_ = true;
    }
}

// The table comes with the scene's content; a scene without one reads the timing file.
// A game controller made after this component is subscribed to here.
void SoundController::Start()
{
    SubscribePause();
    if (configTracks.listInfoOneTrack.empty()) {
        LoadConfigFromJSON();
    }
}

void SoundController::OnDestroy()
{
    if (subscribed_ && MainLogic::inst != nullptr) {
        MainLogic::inst->actionOnPause.Remove(this, &SoundController::SetPause);
    }
    subscribed_ = false;
    if (inst == this) {
        inst = nullptr;
    }
}

void SoundController::LoadConfigFromJSON()
{
    currentInfoOneTrack_ = -1;
    TrackTimingFile::LoadConfigFromResources(configTracks);
}

float SoundController::LastNoteSeconds(const std::string& id) const
{
    for (const InfoOneTrack& track : configTracks.listInfoOneTrack)
        if (track.nameTrack == id && !track.listTimeAppearFromLibraryQuorvex.empty())
            return track.listTimeAppearFromLibraryQuorvex.back();
    return 0.f;
}

InfoOneTrack* SoundController::currentInfoOneTrack()
{
    const auto& table = configTracks.listInfoOneTrack;
    if (currentInfoOneTrack_ < 0 || static_cast<std::size_t>(currentInfoOneTrack_) >= table.size()) {
        InfoOneTrack* found = GetCurrentInfoOneTrack();
        currentInfoOneTrack_ = found != nullptr ? static_cast<int>(found - configTracks.listInfoOneTrack.data()) : -1;
        return found;
    }
    return &configTracks.listInfoOneTrack[static_cast<std::size_t>(currentInfoOneTrack_)];
}

InfoOneTrack* SoundController::GetCurrentInfoOneTrack()
{
    const InfoOneTrack* found =
        TrackTiming::GetCurrentInfoOneTrack(configTracks, currentNameTracks, playLastSongInStackDEBUG);
    return const_cast<InfoOneTrack*>(found);
}

void SoundController::CreateListTimeDeltaForBit(float distanceForPlate)
{
    InfoOneTrack* record = currentInfoOneTrack();
    if (record == nullptr) {
        listSpeedByBit.clear();
        listTimeFallingByBit.clear();
        engine::Debug::LogError("SoundController: no timing record for song \"" + currentNameTracks + "\"");
        return;
    }
    TrackTiming::CreateListTimeDeltaForBit(*record, distanceForPlate, listSpeedByBit, listTimeFallingByBit);
}

float SoundController::GetSpeedBySpeedBit(int currentBit)
{
    const InfoOneTrack* record = currentInfoOneTrack();
    return record != nullptr ? TrackTiming::GetSpeedBySpeedBit(*record, currentBit) : GP::minSpeedFallEntity;
}

float SoundController::GetTimeByIndexBit(int index)
{
    const InfoOneTrack* record = currentInfoOneTrack();
    return record != nullptr ? TrackTiming::GetTimeByIndexBit(*record, index) : 0.f;
}

float SoundController::GetListDeltaTimeAppear(int index) { return GetTimeByIndexBit(index); }

const std::vector<float>& SoundController::GetListTimeAppearForSpawnEntity()
{
    static const std::vector<float> none;
    const InfoOneTrack* record = currentInfoOneTrack();
    return record != nullptr ? record->listTimeAppearForSpawnEntity : none;
}

float SoundController::GetListTimeAppearForSpawnEntity(int index)
{
    const InfoOneTrack* record = currentInfoOneTrack();
    return record != nullptr ? TrackTiming::GetListTimeAppearForSpawnEntity(*record, index) : 0.f;
}

float SoundController::GetTimeLastBit() { return TrackTiming::GetTimeLastBit(currentInfoOneTrack()); }

engine::Routine SoundController::CreateConfigJSONFile(std::string dataFolder, std::string outputPath)
{
    co_await engine::WaitForSeconds{1.f};
    jsonTracks_ = JsonTracks{};
    if (auto tracks = ChartTimingConverter::CreateConfigJSONFile(configTracks.listNameTracks, dataFolder)) {
        jsonTracks_ = std::move(*tracks);
        TrackTimingFile::WriteFile(outputPath, jsonTracks_);
    }
}

void SoundController::StartFromController(const std::string& nameTracks)
{
    if (Helper::inst) Helper::inst->SetCurrentFoodInfoInTypeThemeByNameTrack(nameTracks);
    currentInfoOneTrack_ = -1;
    if (waitPlay_) {
        StopCoroutine(waitPlay_);
    }
    waitPlay_ = StartCoroutine(IEnumWaitPlayMusic(nameTracks));
}

engine::Routine SoundController::IEnumWaitPlayMusic(std::string nameTracks)
{
    const int request = NewRequest();
    ShowSongBackground();
    audioSource->Stop();
    while (audioSource->isPlaying()) {
        co_await engine::NextFrame{};
    }
    currentNameTracks = nameTracks;
    // The music has stopped: another song's clip goes before this one decodes, so the two are
    // never held at once.
    if (audioSource->clip() && audioSource->clip()->name() != nameTracks) audioSource->SetClip(nullptr);
    songLoading_ = true;
    GetAudioClipByName(nameTracks, [this, request](const engine::AudioClipPtr& clip) {
        if (request != request_) return;
        songLoading_ = false;
        if (clip) StartSongClip(clip);
    });
}

// The song's theme background fades in while its music loads.
void SoundController::ShowSongBackground()
{
    if (!BackgroundController::inst || !Helper::inst) return;
    TypeTheme theme = Helper::inst->currentFoodInfoInTypeTheme.typeTheme;
    BackgroundController::inst->SetBackground(Helper::inst->GetSongBackgroundByTypeTheme(theme), kBackgroundFade);
}

void SoundController::StartSongClip(const engine::AudioClipPtr& clip)
{
    audioSource->SetClip(clip);
    audioSource->SetTime(0.f);
    audioSource->SetVolume(0.f);
    audioSource->Play();
    primingPending_ = true;
    priming_ = StartCoroutine(IEnumWaitGetTrackFromDevice(kSongVolume));
}

// Plays the song silently until its position first moves, then parks it paused at
// its beginning with the volume the options allow.
engine::Routine SoundController::IEnumWaitGetTrackFromDevice(float oldVolume)
{
    for (;;) {
        if (audioSource->isPlaying() && audioSource->time() > 0.f) {
            audioSource->Pause();
            audioSource->SetTime(kPrimedTime);
            FinishPriming(oldVolume);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void SoundController::FinishPriming(float oldVolume)
{
    primingPending_ = false;
    audioSource->SetVolume(GUIOptions::isEnableMusic() ? oldVolume : 0.f);
}

// Starts the run's music; once it is heard to move, the position snaps back to the
// beginning so the run's clock starts with the song, whatever the output latency.
engine::Routine SoundController::IEnumPlayLevelFirst()
{
    // A touch can come before the song has decoded: the run starts with its first sample.
    if (songLoading_) co_await engine::WaitWhile{[this] { return songLoading_; }};
    if (!audioSource->clip()) {
        engine::Debug::LogError("SoundController: song \"" + currentNameTracks + "\" has no audio to play");
        co_return;
    }
    if (primingPending_) {
        StopCoroutine(priming_);
        FinishPriming(kSongVolume);
    }
    if (const float lead = GetLeadIn(); lead > 0.f) {
        // The clock runs from minus the lead-in, held there until the first frame is heard,
        // and passes 0 with the song's first sample: no snap back is needed.
        audioSource->SetTime(-lead);
        audioSource->Play();
        co_return;
    }
    audioSource->Play();
    for (;;) {
        if (audioSource->isPlaying() && audioSource->time() > GP::floatZero) {
            audioSource->SetTime(kPrimedTime);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void SoundController::SetPause(bool var, bool reverseSound)
{
    if (var) {
        audioSource->Pause();
        return;
    }
    if (reverseSound) {
        const float back = audioSource->time() - kRewind;
        const float start = -GetLeadIn();
        audioSource->SetTime(back > start ? back : start);
    }
    if (!MainLogic::HardStopInForce()) {
        audioSource->UnPause();
    }
}

float SoundController::GetTimeClip() const { return audioSource != nullptr ? audioSource->time() : 0.f; }

float SoundController::GetLeadIn()
{
    if (!leadInForEarlyNotes) return 0.f;
    const auto& spawnTimes = GetListTimeAppearForSpawnEntity();
    const float earliest = spawnTimes.empty() ? 0.f : *std::min_element(spawnTimes.begin(), spawnTimes.end());
    return earliest < 0.f ? -earliest : 0.f;
}

void SoundController::StopSound() { audioSource->Stop(); }

void SoundController::PlayMusicInMainMenu(const std::string& nameFile)
{
    const int request = NewRequest();
    GetAudioClipByName(nameFile, [this, request](const engine::AudioClipPtr& clip) {
        if (clip && request == request_) {
            PlayMenuClip(clip);
        }
    });
}

void SoundController::PlayMenuClip(const engine::AudioClipPtr& clip) { PlayFromStart(clip, kMenuVolume); }

void SoundController::PlayClickTrack(const engine::AudioClipPtr& clip)
{
    NewRequest();
    PlayFromStart(clip, 1.f);
}

void SoundController::PlayFromStart(const engine::AudioClipPtr& clip, float volume)
{
    audioSource->Stop();
    audioSource->SetClip(clip);
    audioSource->SetTime(0.f);
    audioSource->SetVolume(volume);
    audioSource->Play();
}

int SoundController::NewRequest()
{
    songLoading_ = false;
    if (primingPending_) {
        StopCoroutine(priming_);
        primingPending_ = false;
    }
    return ++request_;
}

void SoundController::GetAudioClipByName(const std::string& fileNameMP3, ClipHandler handler)
{
    // The menu plays the song the player is most likely to pick: its clip is not decoded again.
    if (const engine::AudioClipPtr& held = audioSource->clip(); held && held->name() == fileNameMP3) {
        DeliverClip(fileNameMP3, held, {std::move(handler)});
        return;
    }
    auto [waiting, first] = waiting_.try_emplace(fileNameMP3);
    waiting->second.push_back(std::move(handler));
    if (first) StartCoroutine(IEnumLoadTrack(fileNameMP3));
}

// Built-in songs come from the installed game, the others from the device. A load that ends
// without a word had nothing to load; the song is then unavailable, and the callers hear so
// instead of waiting.
engine::Routine SoundController::IEnumLoadTrack(std::string id)
{
    const bool builtIn = audioFrom.isBuiltIn && audioFrom.isBuiltIn(id);
    const SongAudioSource::Load& load = builtIn ? audioFrom.loadFromResources : audioFrom.loadFromDevice;
    bool delivered = false;
    try {
        if (load) {
            co_await load(id, [&](const engine::AudioClipPtr& clip) {
                delivered = true;
                DeliverToWaiting(id, clip);
            });
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError("SoundController: loading song \"" + id + "\" stopped: " + e.what());
    }
    if (!delivered) {
        DeliverToWaiting(id, nullptr);
    }
}

void SoundController::DeliverToWaiting(const std::string& id, const engine::AudioClipPtr& clip)
{
    const auto found = waiting_.find(id);
    if (found == waiting_.end()) return;
    const std::vector<ClipHandler> handlers = std::move(found->second);
    waiting_.erase(found);
    DeliverClip(id, clip, handlers);
}

void SoundController::DeliverClip(const std::string& id, engine::AudioClipPtr clip,
                                  const std::vector<ClipHandler>& handlers)
{
    // Notes after the end of the audio would fall with no clock to time them.
    const float lastNote = LastNoteSeconds(id);
    if (clip && clip->length() < lastNote) {
        unavailableReason = "its audio lasts " + LogText::Float(clip->length()) + " s but its last note is at " +
                            LogText::Float(lastNote) + " s";
        clip = nullptr;
    } else if (!clip) {
        unavailableReason = "no audio was delivered";
    }
    if (!clip) {
        engine::Debug::LogError("SoundController: song \"" + id + "\" is unavailable: " + unavailableReason);
        onTrackUnavailable.Invoke(id);
    }
    for (const ClipHandler& handler : handlers)
        if (handler) handler(clip);
}

bool SoundController::HaveThisTrackInList(const std::string& nameFile) const
{
    return std::find(listAudioClipsInBuild.begin(), listAudioClipsInBuild.end(), nameFile) !=
           listAudioClipsInBuild.end();
}

void SoundController::PlaySound(SoundsList sound, float volume)
{
    if (!GUIOptions::isEnableSound || AudioSourceSound == nullptr) {
        return;
    }
    const auto index = static_cast<std::size_t>(sound);
    if (index >= Sounds.size() || !Sounds[index]) {
        engine::Debug::LogError("SoundController: no interface sound " + std::to_string(static_cast<int>(sound)));
        return;
    }
    AudioSourceSound->SetVolume(volume);
    AudioSourceSound->PlayOneShot(Sounds[index]);
}
