/*
 * Turns the device's heard clock into a play position for one clip, and drives one lasting voice
 * plus any one-shots in a mixer group of its own. Play, pause, stop and seek all go through
 * Anchor, which pairs a clip frame with the mixer's render head; HeardPosition then measures from
 * that pair. Mixer changes are made inside the device's Locked call, while the anchor fields are
 * kept outside the mixer.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// Gives each player a different group number, so volume, pause and one-shot removal stay within
// one player.
std::atomic<int> nextGroup{1};
}

AudioPlayer::AudioPlayer(AudioDevice& device) : device_(device), group_(nextGroup++)
{
    device_.Locked([this](AudioMixer& mixer, std::int64_t) {
        // The voice has no clip yet, and the mixer skips it until SetClip supplies one.
        voice_ = mixer.AddVoice(nullptr, group_, 1.f, false);
        mixer.SetGroupVolume(group_, volume_);
    });
}

AudioPlayer::~AudioPlayer()
{
    device_.Locked([this](AudioMixer& mixer, std::int64_t) {
        mixer.RemoveVoice(voice_);
        mixer.RemoveOneShots(group_);
    });
}

void AudioPlayer::SetClip(AudioClipPtr clip)
{
    clip_ = std::move(clip);
    device_.Locked([this](AudioMixer& mixer, std::int64_t) {
        mixer.SetClip(voice_, clip_);
        mixer.SetPlaying(voice_, false);
    });
    playing_ = false;
    anchorClip_ = 0.0;
    lastReported_ = 0.0;
}

void AudioPlayer::Anchor(double clipFrame, bool playing)
{
    device_.Locked([&](AudioMixer& mixer, std::int64_t renderHead) {
        mixer.SetCursor(voice_, clipFrame);
        mixer.SetPlaying(voice_, playing);
        // Sound mixed from here on starts at the render head, so the position must not move before
        // the listener's clock gets there.
        anchorHeard_ = static_cast<double>(renderHead);
    });
    anchorClip_ = clipFrame;
    lastReported_ = clipFrame;
    playing_ = playing;
}

double AudioPlayer::framesPerMixFrame() const
{
    return clip_ ? static_cast<double>(clip_->frequency()) / device_.sampleRate() : 1.0;
}

double AudioPlayer::HeardPosition()
{
    if (!playing_ || !clip_) {
        return anchorClip_;
    }
    const double heard = device_.HeardFrame();
    // With a 22050 Hz clip on a 44100 Hz device, anchored at clip frame 1000, 4410 heard frames
    // later the position is 1000 + 4410 * 0.5 = 3205.
    double position = anchorClip_ + std::max(0.0, heard - anchorHeard_) * framesPerMixFrame();
    position = std::max(position, lastReported_);
    // The mixer's voice can reach its end earlier, since mixing runs ahead of hearing; the player
    // counts as playing until the end has been heard.
    if (position >= static_cast<double>(clip_->samples())) {
        // The listener has heard the last frame: the source stops and rewinds.
        Anchor(0.0, false);
        return 0.0;
    }
    lastReported_ = position;
    return position;
}

void AudioPlayer::Play()
{
    if (!clip_) {
        return;
    }
    Anchor(playing_ ? 0.0 : anchorClip_, true);
    device_.Locked([this](AudioMixer& mixer, std::int64_t) { mixer.SetGroupPaused(group_, false); });
}

void AudioPlayer::Pause()
{
    // Anchoring at the heard position rather than the mixer's cursor means that frames mixed but
    // not yet heard are played again on resuming.
    const double position = HeardPosition();
    Anchor(position, false);
    device_.Locked([this](AudioMixer& mixer, std::int64_t) { mixer.SetGroupPaused(group_, true); });
}

void AudioPlayer::Stop()
{
    Anchor(0.0, false);
    device_.Locked([this](AudioMixer& mixer, std::int64_t) {
        mixer.RemoveOneShots(group_);
        // Lifts a pause left from before, or later one-shots would be held silent.
        mixer.SetGroupPaused(group_, false);
    });
}

double AudioPlayer::timeFrames() { return HeardPosition(); }

float AudioPlayer::time() { return clip_ ? static_cast<float>(HeardPosition() / clip_->frequency()) : 0.f; }

void AudioPlayer::SetTimeFrames(double clipFrame)
{
    if (!clip_) {
        return;
    }
    // Only the upper end is limited, since a negative frame is a valid lead-in.
    Anchor(std::min(clipFrame, static_cast<double>(clip_->samples())), playing_);
}

void AudioPlayer::SetTime(float seconds)
{
    if (clip_) {
        SetTimeFrames(static_cast<double>(seconds) * clip_->frequency());
    }
}

void AudioPlayer::SetVolume(float volume)
{
    volume_ = std::clamp(volume, 0.f, 1.f);
    device_.Locked([this](AudioMixer& mixer, std::int64_t) { mixer.SetGroupVolume(group_, volume_); });
}

bool AudioPlayer::isPlaying()
{
    // Called for its side effect: it clears playing_ once the end has been heard.
    HeardPosition();
    return playing_;
}

void AudioPlayer::PlayOneShot(const AudioClipPtr& clip, float volumeScale)
{
    if (!clip) {
        return;
    }
    device_.Locked([&](AudioMixer& mixer, std::int64_t) { mixer.AddVoice(clip, group_, volumeScale, true); });
}

} // namespace engine
