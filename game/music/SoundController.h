#pragma once

#include "game/music/ConfigTracks.h"
#include "game/music/JsonTracks.h"
#include "game/music/SongAudioSource.h"
#include "game/music/SoundsList.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/event/Event.h"
#include "engine/scene/MonoBehaviour.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// The music of the game: the note timing of every song and the run lists built from
// it, the song and menu music, the pause and resume of a run, and the interface sounds.
class SoundController : public engine::MonoBehaviour {
public:
    using ClipHandler = std::function<void(engine::AudioClipPtr)>;

    static inline SoundController* inst = nullptr;

    // Timing.
    ConfigTracks configTracks;
    bool playLastSongInStackDEBUG = false;
    std::string currentNameTracks;
    std::vector<float> listSpeedByBit;
    std::vector<float> listTimeFallingByBit;
    JsonTracks jsonTracks_;
    // When the first notes come earlier than their pieces can fall, the song starts after a
    // lead-in of silence just long enough for every note to get its piece. Off: such notes
    // are skipped.
    bool leadInForEarlyNotes = true;

    // Playback.
    engine::AudioSource* audioSource = nullptr;
    engine::AudioSource* AudioSourceSound = nullptr;
    std::vector<engine::AudioClipPtr> Sounds;
    std::vector<std::string> listAudioClipsInBuild;
    SongAudioSource audioFrom = SongAudioSource::Game();

    // A song whose audio could not be had (nothing kept on the device, a file that
    // does not decode, a missing built-in clip).
    engine::Event<const std::string&> onTrackUnavailable;
    // Why the latest unavailable song was so.
    std::string unavailableReason;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    // Timing table and lookups of the current song.
    void LoadConfigFromJSON();
    InfoOneTrack* currentInfoOneTrack();
    InfoOneTrack* GetCurrentInfoOneTrack();
    void CreateListTimeDeltaForBit(float distanceForPlate);
    float GetSpeedBySpeedBit(int currentBit);
    float GetTimeByIndexBit(int index);
    float GetListDeltaTimeAppear(int index);
    const std::vector<float>& GetListTimeAppearForSpawnEntity();
    float GetListTimeAppearForSpawnEntity(int index);
    float GetTimeLastBit();
    // The time of the last note of a song's timing record, 0 when it has none: audio
    // shorter than this cannot be the song.
    float LastNoteSeconds(const std::string& id) const;
    // Converts the listed songs' charts (under dataFolder) and writes the timing file to outputPath.
    engine::Routine CreateConfigJSONFile(std::string dataFolder, std::string outputPath);

    // Playback.
    void StartFromController(const std::string& nameTracks);
    engine::Routine IEnumWaitPlayMusic(std::string nameTracks);
    engine::Routine IEnumWaitGetTrackFromDevice(float oldVolume);
    engine::Routine IEnumPlayLevelFirst();
    void SetPause(bool var, bool reverseSound);
    float GetTimeClip() const;
    // Seconds of silence before the current song's start (0 without early notes or with the
    // lead-in off); the run's clock starts at minus that.
    float GetLeadIn();
    void StopSound();
    void Resets() { }
    void PlayMusicInMainMenu(const std::string& nameFile);
    // The tap-along's click track on the music source, at full volume whatever the music switch
    // says (the player asked to hear it); a menu song still loading does not take over.
    void PlayClickTrack(const engine::AudioClipPtr& clip);
    void GetAudioClipByName(const std::string& fileNameMP3, ClipHandler handler);
    bool HaveThisTrackInList(const std::string& nameFile) const;
    void PlaySound(SoundsList sound, float volume);

private:
    engine::Routine IEnumLoadTrack(std::string id);
    // Hands the song's clip (or its absence) to everyone waiting for it.
    void DeliverToWaiting(const std::string& id, const engine::AudioClipPtr& clip);
    void DeliverClip(const std::string& id, engine::AudioClipPtr clip, const std::vector<ClipHandler>& handlers);
    void ShowSongBackground();
    void StartSongClip(const engine::AudioClipPtr& clip);
    void PlayMenuClip(const engine::AudioClipPtr& clip);
    void PlayFromStart(const engine::AudioClipPtr& clip, float volume);
    void FinishPriming(float oldVolume);
    void SubscribePause();
    // Only the latest song request may take the music source.
    int NewRequest();

    // Who waits for each song being loaded: a song asked for again meanwhile is loaded once.
    std::map<std::string, std::vector<ClipHandler>> waiting_;
    int currentInfoOneTrack_ = -1;
    int request_ = 0;
    engine::RoutineHandle waitPlay_;
    engine::RoutineHandle priming_;
    bool primingPending_ = false;
    // The run's song is still decoding: its first play waits for it.
    bool songLoading_ = false;
    bool subscribed_ = false;
};
