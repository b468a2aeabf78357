#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class AudioDevice;
class AudioPlayer;

// Plays a clip on the listener's output: play, pause, stop, the heard position
// (`time`, read and set), volume, and one-shots mixed over the clip.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipPtr& clip() const;
    void SetClip(AudioClipPtr clip);

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;

    float time() const;
    // A time before 0 is a lead-in of silence before the clip (see AudioPlayer).
    void SetTime(float seconds);

    float volume() const;
    void SetVolume(float volume);

    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.f);

    void OnDisable() override;

private:
    std::shared_ptr<AudioDevice> device_;
    std::unique_ptr<AudioPlayer> player_;
};

} // namespace engine
