/*
 * Gives a scene component its sound by passing calls on to an AudioPlayer, which holds the clip,
 * position and volume. The source shares ownership of the listener's device, so the device
 * outlives the player that refers to it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioPlayer.h"

namespace engine {

// device_ is declared before player_ and so is set first, which the dereference here relies on.
AudioSource::AudioSource() : device_(AudioListener::device()), player_(std::make_unique<AudioPlayer>(*device_)) { }

// The player goes before the device it plays on.
AudioSource::~AudioSource() { player_.reset(); }

const AudioClipPtr& AudioSource::clip() const { return player_->clip(); }

void AudioSource::SetClip(AudioClipPtr clip) { player_->SetClip(std::move(clip)); }

void AudioSource::Play() { player_->Play(); }

void AudioSource::Pause() { player_->Pause(); }

void AudioSource::UnPause()
{
    // Play on a playing source would restart the clip from the beginning, so it is called only
    // when stopped or paused.
    if (!player_->isPlaying()) {
        player_->Play();
    }
}

void AudioSource::Stop() { player_->Stop(); }

bool AudioSource::isPlaying() const { return player_->isPlaying(); }

float AudioSource::time() const { return player_->time(); }

void AudioSource::SetTime(float seconds) { player_->SetTime(seconds); }

float AudioSource::volume() const { return player_->volume(); }

void AudioSource::SetVolume(float volume) { player_->SetVolume(volume); }

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) { player_->PlayOneShot(clip, volumeScale); }

// A disabled source falls silent, as a removed speaker would.
void AudioSource::OnDisable() { player_->Stop(); }

} // namespace engine
