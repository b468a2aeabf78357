/*
 * Plays a message list through FluidSynth and collects the sound in one interleaved buffer. Render
 * works in fixed blocks: it sends the messages due at a block's start, then has the synth write
 * that block. Normalise is a separate pass over the finished buffer, since the loudest sample
 * isn't known before the end.
 */
#include "tools/songrender/SynthRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct SynthDeleter {
    void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};
struct SettingsDeleter {
    void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};

// The low four bits of the status are the channel and the high four the kind. Kinds without a
// case, such as channel pressure, are dropped.
void Send(fluid_synth_t* synth, const MidiMessage& m)
{
    const int channel = m.status & 0x0F;
    switch (m.status & 0xF0) {
    case 0x80:
        fluid_synth_noteoff(synth, channel, m.data1);
        break;
    case 0x90:
        if (m.data2 == 0)
            fluid_synth_noteoff(synth, channel, m.data1);
        else
            fluid_synth_noteon(synth, channel, m.data1, m.data2);
        break;
    case 0xB0:
        fluid_synth_cc(synth, channel, m.data1, m.data2);
        break;
    case 0xC0:
        fluid_synth_program_change(synth, channel, m.data1);
        break;
    case 0xE0:
        // Joins two 7-bit halves, low half first, into 0 to 16383. Data bytes 0 and 64 give 8192,
        // the centre.
        fluid_synth_pitch_bend(synth, channel, m.data1 | (m.data2 << 7));
        break;
    default:
        break;
    }
}

// Rounds to the nearest multiple of blockFrames. A message at 0.01 seconds is at frame 441, or
// 6.89 blocks, so it goes to block 7 at frame 448.
long long BlockOf(const MidiMessage& m)
{
    const double frame = m.seconds * SynthRenderer::sampleRate;
    return std::llround(frame / SynthRenderer::blockFrames) * SynthRenderer::blockFrames;
}

} // namespace

std::optional<std::vector<float>> SynthRenderer::Render(const MidiSequence& sequence, const std::string& soundfont,
                                                        std::string& error)
{
    // Declared before the synth so that it is destroyed after it: the synth uses these settings
    // for as long as it lives.
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), soundfont.c_str(), 1) == FLUID_FAILED) {
        error = "render: cannot load the soundfont " + soundfont;
        return std::nullopt;
    }
    const auto frames = static_cast<long long>(std::ceil(sequence.endSeconds * sampleRate));
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2, 0.f);
    std::size_t next = 0;
    for (long long block = 0; block < frames; block += blockFrames) {
        // Relies on the messages being in time order: next only moves forward, and the loop stops
        // at the first message not yet due.
        while (next < sequence.messages.size() && BlockOf(sequence.messages[next]) <= block) {
            Send(synth.get(), sequence.messages[next++]);
        }
        // The last block is shortened to the frames left, so writing stays inside the buffer.
        const int count = static_cast<int>(std::min<long long>(blockFrames, frames - block));
        const auto offset = static_cast<int>(2 * block);
        // Left and right go to the same buffer, one float apart and with a step of 2, which
        // interleaves them as they are written.
        fluid_synth_write_float(synth.get(), count, samples.data(), offset, 2, samples.data(), offset + 1, 2);
    }
    return samples;
}

void SynthRenderer::Normalise(std::vector<float>& samples)
{
    float peak = 0.f;
    for (const float s : samples) peak = std::max(peak, std::fabs(s));
    // Silence is left alone, as there is no peak to divide by.
    if (peak <= 0.f) return;
    // A peak of 0.5 gets a gain of 1.78 and reaches 0.89. A peak of 0.1 would need 8.9, so it is
    // held to 4 and ends at 0.4. Peaks above the target are brought down.
    const float gain = std::min(targetPeak / peak, 4.f);
    for (float& s : samples) s *= gain;
}
