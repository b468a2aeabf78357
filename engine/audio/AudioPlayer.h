#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice;

// The playback of one source on a device: its clip, the play position the listener
// hears, volume and the one-shots mixed over it. Main thread only.
//
// The position is anchored at every play, pause and seek: from the anchor it follows
// the device's heard clock, so it holds still until the first mixed frame is heard,
// and it never goes backwards while playing.
class AudioPlayer {
public:
    explicit AudioPlayer(AudioDevice& device);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& clip() const { return clip_; }

    // Plays from the current position; on a playing source, restarts from the beginning.
    void Play();
    void Pause();
    // Stops and goes back to the beginning; one-shots stop too.
    void Stop();

    float time();
    void SetTime(float seconds);
    double timeFrames();
    // A time before 0 is a lead-in of silence: the position runs up to 0, then the clip plays.
    void SetTimeFrames(double clipFrame);

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool isPlaying();

    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.f);

private:
    double HeardPosition();
    void Anchor(double clipFrame, bool playing);
    double framesPerMixFrame() const;

    AudioDevice& device_;
    int group_;
    int voice_ = 0;
    AudioClipPtr clip_;
    float volume_ = 1.f;
    bool playing_ = false;
    double anchorClip_ = 0.0;
    double anchorHeard_ = 0.0;
    double lastReported_ = 0.0;
};

} // namespace engine
