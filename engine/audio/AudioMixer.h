#pragma once

#include "engine/audio/AudioVoice.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {

// Mixes voices into interleaved stereo float at one sample rate. Not thread-aware:
// the device that owns it serialises access.
class AudioMixer {
public:
    explicit AudioMixer(int sampleRate);

    int sampleRate() const { return sampleRate_; }

    // One-shot voices remove themselves when they reach the end of their clip;
    // other voices stay, stopped at the end, until removed.
    int AddVoice(std::shared_ptr<const AudioClip> clip, int group, float volume, bool oneShot);
    void RemoveVoice(int id);
    void SetClip(int id, std::shared_ptr<const AudioClip> clip);
    void SetPlaying(int id, bool playing);
    // A cursor before 0 is a lead-in: the voice plays silence until the clip begins.
    void SetCursor(int id, double clipFrame);
    void SetVolume(int id, float volume);
    const AudioVoice* Find(int id) const;

    // A group is one source with its one-shots: volume and pause apply to all of them.
    void SetGroupVolume(int group, float volume);
    void SetGroupPaused(int group, bool paused);
    void RemoveOneShots(int group);
    std::size_t voiceCount() const { return voices_.size(); }

    // Overwrites `frames` stereo frames at `out` with the mix.
    void Render(float* out, int frames);
    // Hears every mix as it is made (on the audio thread, under the device's lock): a recorder for tests.
    void SetRecorder(std::function<void(const float* stereo, int frames)> recorder) { recorder_ = std::move(recorder); }

private:
    struct Group {
        float volume = 1.f;
        bool paused = false;
    };
    AudioVoice* FindVoice(int id);
    void MixVoice(AudioVoice& voice, float gain, float* out, int frames) const;
    static float Between(std::int16_t a, std::int16_t b, float frac);

    int sampleRate_;
    int nextId_ = 1;
    std::vector<AudioVoice> voices_;
    std::map<int, Group> groups_;
    std::function<void(const float*, int)> recorder_;
};

} // namespace engine
