#include "engine/audio/Mp3Decoder.h"

#include "engine/audio/ClipStream.h"
#include "engine/audio/Mp3Reader.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <new>
#include <stdexcept>
#include <sys/types.h>

namespace engine {

namespace {

double g_maxSeconds = 20.0 * 60.0;

bool Fail(std::string* error, const std::string& name, const std::string& reason)
{
    if (error != nullptr) {
        *error = "Audio clip '" + name + "' does not decode: " + reason;
    }
    return false;
}

std::string LimitText()
{
    const double minutes = g_maxSeconds / 60.0;
    char text[64];
    std::snprintf(text, sizeof text, "%g %s", minutes >= 1.0 ? minutes : g_maxSeconds,
                  minutes >= 1.0 ? "minutes" : "s");
    return text;
}

// Decodes to the end, keeping the samples in `pcm` when given; `total` counts them. Grows with
// what the stream really holds; `maxSamples` keeps an endless or overlong stream from taking all
// the memory.
bool ReadAll(mpg123_handle* mh, std::size_t maxSamples, std::vector<std::int16_t>* pcm, std::size_t& total,
             std::string& reason)
{
    std::vector<std::int16_t> chunk(32 * 1024);
    for (;;) {
        size_t done = 0;
        const int rc = mpg123_read(mh, chunk.data(), chunk.size() * sizeof(std::int16_t), &done);
        const std::size_t samples = done / sizeof(std::int16_t);
        if (total + samples > maxSamples) {
            reason = "the song is longer than the limit of " + LimitText();
            return false;
        }
        total += samples;
        if (pcm != nullptr)
            pcm->insert(pcm->end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(samples));
        if (rc == MPG123_DONE) {
            return true;
        }
        if (rc == MPG123_NEW_FORMAT) {
            reason = "the stream changes its format midway";
            return false;
        }
        if (rc != MPG123_OK) {
            reason = mpg123_strerror(mh);
            return false;
        }
    }
}

// With an info frame the length is exact, so fewer frames mean a cut-off file
// (an interrupted download, say), which must not pass for the whole song.
bool EndsEarly(mpg123_handle* mh, off_t expected, std::size_t frames, std::string& reason)
{
    long delay = -1;
    if (mpg123_getstate(mh, MPG123_ENC_DELAY, &delay, nullptr) != MPG123_OK || delay < 0 || expected <= 0) {
        return false;
    }
    if (frames >= static_cast<std::size_t>(expected)) {
        return false;
    }
    reason = "the file ends early (" + std::to_string(frames) + " of " + std::to_string(expected) + " frames)";
    return true;
}

// The frames the stream really holds, counted by parsing every frame header (no decoding):
// the PCM is sized once instead of growing by copies, which would hold it twice at times.
std::size_t ReserveSamples(mpg123_handle* mh, int channels, double maxSamples)
{
    if (mpg123_scan(mh) != MPG123_OK) return 0;
    const off_t frames = mpg123_framelength(mh);
    const long perFrame = mpg123_spf(mh);
    if (frames <= 0 || perFrame <= 0) return 0;
    const double samples = static_cast<double>(frames) * static_cast<double>(perFrame) * channels;
    return static_cast<std::size_t>(std::min(samples, std::min(maxSamples, 1e15)));
}

// Decodes the whole stream, checking it as it goes. Kept whole, the clip holds the samples;
// streamed, it holds the bytes (shared) and decodes again as it plays.
AudioClipPtr DecodeBytes(std::span<const std::uint8_t> bytes, std::shared_ptr<const std::vector<std::uint8_t>> kept,
                         std::string name, std::string* error)
{
    if (bytes.empty()) {
        Fail(error, name, "no data");
        return nullptr;
    }
    Mp3Reader reader;
    std::string reason;
    if (!reader.Open(bytes, reason)) {
        Fail(error, name, reason);
        return nullptr;
    }
    mpg123_handle* mh = reader.handle();
    const int channels = reader.channels();
    // Only checked against what was decoded: a forged header must not size anything.
    const off_t expected = mpg123_length(mh);
    const double maxSamples = std::max(0.0, g_maxSeconds) * static_cast<double>(reader.rate()) * channels;
    // Scanned either way: the decoder then knows every frame, and a streamed clip decodes the
    // same samples as a whole one.
    const std::size_t reserve = ReserveSamples(mh, channels, maxSamples);
    std::vector<std::int16_t> pcm;
    if (!kept) pcm.reserve(reserve);
    std::size_t total = 0;
    if (!ReadAll(mh, static_cast<std::size_t>(std::min(maxSamples, 1e15)), kept ? nullptr : &pcm, total, reason)) {
        Fail(error, name, reason);
        return nullptr;
    }
    if (total < static_cast<std::size_t>(channels)) {
        Fail(error, name, "the stream holds no audio");
        return nullptr;
    }
    const std::size_t frames = total / static_cast<std::size_t>(channels);
    if (EndsEarly(mh, expected, frames, reason)) {
        Fail(error, name, reason);
        return nullptr;
    }
    if (kept) {
        auto stream = ClipStream::Open(std::move(kept), reason);
        if (!stream) {
            Fail(error, name, reason);
            return nullptr;
        }
        return std::make_shared<AudioClip>(std::move(name), reader.rate(), channels, static_cast<int>(frames),
                                           std::move(stream));
    }
    return std::make_shared<AudioClip>(std::move(name), reader.rate(), channels, std::move(pcm));
}

template <typename Decode> AudioClipPtr Guarded(const std::string& name, std::string* error, Decode decode)
{
    try {
        return decode();
    } catch (const std::bad_alloc&) {
        Fail(error, name, "out of memory");
    } catch (const std::exception& e) {
        Fail(error, name, e.what());
    }
    return nullptr;
}

AudioClipPtr FromFile(const std::string& path, std::string name, std::string* error, bool streamed)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, name, "cannot open file " + path);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return streamed ? Mp3Decoder::Stream(std::move(bytes), std::move(name), error)
                    : Mp3Decoder::Decode(bytes, std::move(name), error);
}

} // namespace

AudioClipPtr Mp3Decoder::Decode(std::span<const std::uint8_t> bytes, std::string name, std::string* error)
{
    return Guarded(name, error, [&] { return DecodeBytes(bytes, nullptr, name, error); });
}

AudioClipPtr Mp3Decoder::Stream(std::vector<std::uint8_t> bytes, std::string name, std::string* error)
{
    return Guarded(name, error, [&] {
        auto kept = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
        return DecodeBytes(*kept, kept, name, error);
    });
}

void Mp3Decoder::SetMaxSeconds(double seconds) { g_maxSeconds = seconds; }

double Mp3Decoder::maxSeconds() { return g_maxSeconds; }

AudioClipPtr Mp3Decoder::DecodeFile(const std::string& path, std::string name, std::string* error)
{
    return FromFile(path, std::move(name), error, false);
}

AudioClipPtr Mp3Decoder::StreamFile(const std::string& path, std::string name, std::string* error)
{
    return FromFile(path, std::move(name), error, true);
}

} // namespace engine
