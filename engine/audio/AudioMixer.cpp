/*
 * Sums playing voices into a stereo buffer. Each voice carries an id, a group and a cursor counted
 * in its clip's own frames, so clips of different rates can share one mix. Render clears the
 * buffer, lets MixVoice add the voices one after another, drops the one-shots that have ended and
 * then hands the result to the recorder. The setters find a voice by id and do nothing when the id
 * is unknown.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(std::max(sampleRate, 1)) { }

int AudioMixer::AddVoice(std::shared_ptr<const AudioClip> clip, int group, float volume, bool oneShot)
{
    AudioVoice voice;
    voice.id = nextId_++;
    voice.group = group;
    voice.clip = std::move(clip);
    voice.volume = volume;
    voice.playing = oneShot;
    voice.oneShot = oneShot;
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

void AudioMixer::RemoveVoice(int id)
{
    std::erase_if(voices_, [id](const AudioVoice& v) { return v.id == id; });
}

// The pointer aims into voices_, so it holds only until a voice is added or removed.
AudioVoice* AudioMixer::FindVoice(int id)
{
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const AudioVoice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const AudioVoice* AudioMixer::Find(int id) const { return const_cast<AudioMixer*>(this)->FindVoice(id); }

void AudioMixer::SetClip(int id, std::shared_ptr<const AudioClip> clip)
{
    if (AudioVoice* v = FindVoice(id)) {
        v->clip = std::move(clip);
        v->cursor = 0.0;
    }
}

void AudioMixer::SetPlaying(int id, bool playing)
{
    if (AudioVoice* v = FindVoice(id)) {
        v->playing = playing;
    }
}

void AudioMixer::SetCursor(int id, double clipFrame)
{
    if (AudioVoice* v = FindVoice(id)) {
        v->cursor = clipFrame;
    }
}

void AudioMixer::SetVolume(int id, float volume)
{
    if (AudioVoice* v = FindVoice(id)) {
        v->volume = volume;
    }
}

// Indexing creates the group's entry on first use, so volume or pause can be set before the group
// has a voice.
void AudioMixer::SetGroupVolume(int group, float volume) { groups_[group].volume = volume; }

void AudioMixer::SetGroupPaused(int group, bool paused) { groups_[group].paused = paused; }

void AudioMixer::RemoveOneShots(int group)
{
    std::erase_if(voices_, [group](const AudioVoice& v) { return v.group == group && v.oneShot; });
}

void AudioMixer::Render(float* out, int frames)
{
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.f);
    for (AudioVoice& voice : voices_) {
        const auto group = groups_.find(voice.group);
        const bool paused = group != groups_.end() && group->second.paused;
        if (!voice.playing || paused || !voice.clip) {
            continue;
        }
        const float gain = voice.volume * (group != groups_.end() ? group->second.volume : 1.f);
        MixVoice(voice, gain, out, frames);
    }
    // Erasing waits until the loop over voices_ is over, as it would upset the iteration. A
    // one-shot in a paused group keeps its playing flag, so it survives here and goes on later.
    std::erase_if(voices_, [](const AudioVoice& v) { return v.oneShot && !v.playing; });
    if (recorder_) recorder_(out, frames);
}

// Adds one voice, stepping through its clip at clip rate / mix rate and interpolating linearly
// between neighbouring frames; at equal rates a voice started on a whole frame keeps a zero
// fraction, so each frame comes out as is.
void AudioMixer::MixVoice(AudioVoice& voice, float gain, float* out, int frames) const
{
    const AudioClip& clip = *voice.clip;
    const int ch = clip.channels();
    const double last = static_cast<double>(clip.samples());
    // Clip frames per mix frame: a 22050 Hz clip in a 44100 Hz mix gives 0.5, so each clip frame
    // spans two output frames.
    const double step = static_cast<double>(clip.frequency()) / sampleRate_;
    // A mono clip has its single sample read for both sides.
    const int right = ch > 1 ? 1 : 0;
    const float scaled = gain * AudioClip::kScale;
    const std::size_t final = static_cast<std::size_t>(clip.samples() - 1);
    // The clip's frames this call can reach, asked for at once (a streamed clip decodes them).
    const std::size_t base = static_cast<std::size_t>(std::clamp(voice.cursor, 0.0, last));
    // One frame more than the steps cover, for the neighbour used in interpolation. Cursor 10.5,
    // step 0.5 and 4 frames give 13.5, so frames 10 to 13 are asked for; the last step, at 12.0,
    // reads 12 and 13.
    const double reach = voice.cursor + step * frames + 1.0;
    const std::size_t end = std::min(static_cast<std::size_t>(std::clamp(reach, 0.0, last)) + 1, final + 1);
    // With an empty clip `final + 1` wraps to 0, so nothing is asked for and data stays null; the
    // end check in the loop returns before it would be read.
    const std::int16_t* data = end > base ? clip.Frames(base, end - base) : nullptr;
    for (int i = 0; i < frames; ++i) {
        if (voice.cursor < 0.0) {
            // A lead-in: silence until the clip begins.
            voice.cursor += step;
            continue;
        }
        if (voice.cursor >= last) {
            voice.playing = false;
            voice.cursor = last;
            return;
        }
        const auto index = static_cast<std::size_t>(voice.cursor);
        const float frac = static_cast<float>(voice.cursor - static_cast<double>(index));
        // The last frame has no successor, so it is blended with itself.
        const std::size_t next = std::min(index + 1, final);
        const std::size_t a = (index - base) * static_cast<std::size_t>(ch);
        const std::size_t b = (next - base) * static_cast<std::size_t>(ch);
        out[2 * i] += scaled * Between(data[a], data[b], frac);
        out[2 * i + 1] += scaled * Between(data[a + right], data[b + right], frac);
        voice.cursor += step;
    }
}

// A straight line from a to b: 100 and 200 at 0.25 give 125.
float AudioMixer::Between(std::int16_t a, std::int16_t b, float frac)
{
    const auto from = static_cast<float>(a);
    return from + frac * (static_cast<float>(b) - from);
}

} // namespace engine
