/*
 * Makes MP3 data in memory for decoder tests, finds where sound begins in decoded samples, and can
 * falsify a file's stated length. A tone is rendered to interleaved floats, split into two channel
 * buffers, encoded with LAME, and its info frame is filled in at the end. Since the onset frame is
 * chosen by the caller, a decoded result can be compared with it.
 */
#include "ToneEncoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <numbers>

std::vector<float> RenderTone(const ToneShape& tone)
{
    std::vector<float> pcm(static_cast<std::size_t>(tone.frames) * tone.channels, 0.f);
    for (int i = tone.onsetFrame; i < tone.frames; ++i) {
        const double t = static_cast<double>(i - tone.onsetFrame) / tone.rate;
        // The phase of 0.5 makes the tone start at once: with amplitude 0.5 the onset sample is
        // about 0.24, where a plain sine would start at 0.
        const auto v = static_cast<float>(tone.amplitude * std::sin(2.0 * std::numbers::pi * tone.hz * t + 0.5));
        for (int c = 0; c < tone.channels; ++c) {
            pcm[static_cast<std::size_t>(i) * tone.channels + c] = v;
        }
    }
    return pcm;
}

std::vector<std::uint8_t> EncodeMp3(const std::vector<float>& interleaved, int rate, int channels)
{
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_num_channels(lame, channels);
    lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame, 128);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 1);
    lame_init_params(lame);

    const int frames = static_cast<int>(interleaved.size() / channels);
    std::vector<float> left(frames), right(frames);
    for (int i = 0; i < frames; ++i) {
        left[i] = interleaved[static_cast<std::size_t>(i) * channels];
        // For mono the offset is 0, so both buffers get the same sample.
        right[i] = interleaved[static_cast<std::size_t>(i) * channels + (channels - 1)];
    }
    // LAME's worst case is 1.25 bytes a sample plus 7200; the other 8192 leave room for the flush.
    // 44100 frames reserve 70517 bytes.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(1.25 * frames + 7200 + 8192));
    int size = lame_encode_buffer_ieee_float(lame, left.data(), right.data(), frames, out.data(),
                                             static_cast<int>(out.size()));
    size += lame_encode_flush(lame, out.data() + size, static_cast<int>(out.size()) - size);
    out.resize(static_cast<std::size_t>(size));
    // The info frame written first is a placeholder until the whole stream is known.
    std::vector<std::uint8_t> tag(8192);
    // Must come after the flush, when the totals are final, and before the encoder is closed.
    const std::size_t tagSize = lame_get_lametag_frame(lame, tag.data(), tag.size());
    std::copy_n(tag.begin(), std::min(tagSize, out.size()), out.begin());
    lame_close(lame);
    return out;
}

std::vector<std::uint8_t> EncodeTone(const ToneShape& tone)
{
    return EncodeMp3(RenderTone(tone), tone.rate, tone.channels);
}

int FirstOnset(const std::vector<float>& interleaved, int channels, float threshold)
{
    for (std::size_t i = 0; i < interleaved.size(); ++i) {
        if (std::fabs(interleaved[i]) >= threshold) {
            // Sample index to frame index: in stereo, sample 7 belongs to frame 3.
            return static_cast<int>(i / static_cast<std::size_t>(channels));
        }
    }
    return -1;
}

std::vector<std::uint8_t> ForgeFrameCount(std::vector<std::uint8_t> mp3, std::uint32_t frames)
{
    for (const char* tag : {"Info", "Xing"}) {
        const auto at = std::search(mp3.begin(), mp3.end(), tag, tag + 4);
        // A tag that isn't found leaves 0 bytes, so it is skipped here too. Twelve bytes cover the
        // tag, the flags and the count; the lowest flag bit says a count is present.
        if (mp3.end() - at < 12 || (at[7] & 1) == 0) continue;
        // Big-endian: 100000 is written as 00 01 86 A0.
        for (int i = 0; i < 4; ++i) at[8 + i] = static_cast<std::uint8_t>(frames >> (24 - 8 * i));
        return mp3;
    }
    return {};
}
