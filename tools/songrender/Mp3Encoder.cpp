/*
 * Feeds interleaved stereo samples through LAME in chunks and collects the MP3 bytes. Configure
 * fixes the stream's settings before any audio goes in. Once the encoder is flushed, Encode
 * overwrites the start of the output with the finished info frame, which can only be filled in
 * when the whole stream is known.
 */
#include "tools/songrender/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>

namespace {

struct LameDeleter {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

// The setters must come before lame_init_params, which checks the settings and puts them into
// effect. Setting the output rate equal to the input rate keeps LAME from picking another one and
// resampling.
bool Configure(lame_global_flags* lame, int sampleRate, int kbps, std::size_t frames)
{
    lame_set_in_samplerate(lame, sampleRate);
    lame_set_out_samplerate(lame, sampleRate);
    lame_set_num_channels(lame, 2);
    lame_set_mode(lame, JOINT_STEREO);
    lame_set_VBR(lame, vbr_off);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 5);
    // Makes LAME reserve a first frame for the info tag, at constant bitrate too. Automatic ID3
    // tags are turned off so that this frame sits at the very start, where Encode writes over it.
    lame_set_bWriteVbrTag(lame, 1);
    lame_set_write_id3tag_automatic(lame, 0);
    lame_set_num_samples(lame, static_cast<unsigned long>(frames));
    return lame_init_params(lame) >= 0;
}

} // namespace

std::optional<std::vector<std::uint8_t>> Mp3Encoder::Encode(const std::vector<float>& samples, int sampleRate, int kbps,
                                                            std::string& error)
{
    std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
    const std::size_t frames = samples.size() / 2;
    if (!lame || !Configure(lame.get(), sampleRate, kbps, frames)) {
        error = "encode: the MP3 encoder refused its settings";
        return std::nullopt;
    }
    constexpr std::size_t chunk = 8192;
    // Room for LAME's documented worst case of 1.25 bytes per sample frame plus 7200: 8192 frames
    // need 10240 + 7200 = 17440 bytes.
    std::vector<unsigned char> buffer(chunk * 5 / 4 + 7200);
    std::vector<std::uint8_t> mp3;
    // Counts in frames of two floats, hence the 2 * at below. For 10000 frames the chunks are 8192
    // and 1808.
    for (std::size_t at = 0; at < frames; at += chunk) {
        const int count = static_cast<int>(std::min(chunk, frames - at));
        const int written = lame_encode_buffer_interleaved_ieee_float(lame.get(), samples.data() + 2 * at, count,
                                                                      buffer.data(), static_cast<int>(buffer.size()));
        if (written < 0) {
            error = "encode: the MP3 encoder failed (" + std::to_string(written) + ")";
            return std::nullopt;
        }
        mp3.insert(mp3.end(), buffer.begin(), buffer.begin() + written);
    }
    // LAME holds back samples between calls, so without the flush the end of the song would be
    // missing.
    const int tail = lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (tail < 0) {
        error = "encode: the MP3 encoder failed to finish";
        return std::nullopt;
    }
    mp3.insert(mp3.end(), buffer.begin(), buffer.begin() + tail);
    // Must follow the flush, as the tag records totals and end padding. A size of 0 means there is
    // no tag, and the output then stays as it is.
    const std::size_t tag = lame_get_lametag_frame(lame.get(), buffer.data(), buffer.size());
    if (tag > 0 && tag <= mp3.size())
        std::copy(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(tag), mp3.begin());
    return mp3;
}
