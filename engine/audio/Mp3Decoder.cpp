#include "engine/audio/Mp3Decoder.h"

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

struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
};

ssize_t ReadMemory(void* handle, void* buffer, size_t count)
{
    auto* reader = static_cast<MemoryReader*>(handle);
    const std::size_t n = std::min(count, reader->bytes.size() - reader->pos);
    if (n > 0) {
        std::memcpy(buffer, reader->bytes.data() + reader->pos, n);
    }
    reader->pos += n;
    return static_cast<ssize_t>(n);
}

off_t SeekMemory(void* handle, off_t offset, int whence)
{
    auto* reader = static_cast<MemoryReader*>(handle);
    const off_t size = static_cast<off_t>(reader->bytes.size());
    off_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<off_t>(reader->pos);
    } else if (whence == SEEK_END) {
        base = size;
    }
    const off_t target = base + offset;
    if (target < 0 || target > size) {
        return -1;
    }
    reader->pos = static_cast<std::size_t>(target);
    return target;
}

// Owns one decoder handle for the length of a decode.
class Handle {
public:
    Handle()
    {
        static std::once_flag once;
        std::call_once(once, [] { mpg123_init(); });
        mh_ = mpg123_new(nullptr, nullptr);
    }
    ~Handle()
    {
        if (mh_ != nullptr) {
            mpg123_close(mh_);
            mpg123_delete(mh_);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    mpg123_handle* get() const { return mh_; }

private:
    mpg123_handle* mh_ = nullptr;
};

bool Fail(std::string* error, const std::string& name, const std::string& reason)
{
    if (error != nullptr) {
        *error = "Audio clip '" + name + "' does not decode: " + reason;
    }
    return false;
}

// Every rate, mono or stereo, always as 16-bit samples: half the memory of floats, and the
// decoder's fastest output.
bool Configure(mpg123_handle* mh)
{
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.);
    if (mpg123_format_none(mh) != MPG123_OK) {
        return false;
    }
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    for (std::size_t i = 0; i < count; ++i) {
        if (mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK) {
            return false;
        }
    }
    return true;
}

std::string LimitText()
{
    const double minutes = g_maxSeconds / 60.0;
    char text[64];
    std::snprintf(text, sizeof text, "%g %s", minutes >= 1.0 ? minutes : g_maxSeconds,
                  minutes >= 1.0 ? "minutes" : "s");
    return text;
}

// Grows with what the stream really holds; `maxSamples` keeps an endless or
// overlong stream from taking all the memory.
bool ReadAll(mpg123_handle* mh, std::size_t maxSamples, std::vector<std::int16_t>& pcm, std::string& reason)
{
    std::vector<std::int16_t> chunk(32 * 1024);
    for (;;) {
        size_t done = 0;
        const int rc = mpg123_read(mh, chunk.data(), chunk.size() * sizeof(std::int16_t), &done);
        const std::size_t samples = done / sizeof(std::int16_t);
        if (pcm.size() + samples > maxSamples) {
            reason = "the song is longer than the limit of " + LimitText();
            return false;
        }
        pcm.insert(pcm.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(samples));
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

AudioClipPtr DecodeBytes(std::span<const std::uint8_t> bytes, std::string name, std::string* error)
{
    if (bytes.empty()) {
        Fail(error, name, "no data");
        return nullptr;
    }
    Handle handle;
    mpg123_handle* mh = handle.get();
    if (mh == nullptr || !Configure(mh)) {
        Fail(error, name, "the decoder cannot be set up");
        return nullptr;
    }
    MemoryReader reader{bytes, 0};
    if (mpg123_replace_reader_handle(mh, ReadMemory, SeekMemory, nullptr) != MPG123_OK ||
        mpg123_open_handle(mh, &reader) != MPG123_OK) {
        Fail(error, name, mpg123_strerror(mh));
        return nullptr;
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels <= 0) {
        Fail(error, name, "no MPEG audio frames found");
        return nullptr;
    }
    // Only checked against what was decoded: a forged header must not size anything.
    const off_t expected = mpg123_length(mh);
    const double maxSamples = std::max(0.0, g_maxSeconds) * static_cast<double>(rate) * channels;
    std::vector<std::int16_t> pcm;
    pcm.reserve(ReserveSamples(mh, channels, maxSamples));
    std::string reason;
    if (!ReadAll(mh, static_cast<std::size_t>(std::min(maxSamples, 1e15)), pcm, reason)) {
        Fail(error, name, reason);
        return nullptr;
    }
    if (pcm.size() < static_cast<std::size_t>(channels)) {
        Fail(error, name, "the stream holds no audio");
        return nullptr;
    }
    if (EndsEarly(mh, expected, pcm.size() / static_cast<std::size_t>(channels), reason)) {
        Fail(error, name, reason);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), static_cast<int>(rate), channels, std::move(pcm));
}

} // namespace

AudioClipPtr Mp3Decoder::Decode(std::span<const std::uint8_t> bytes, std::string name, std::string* error)
{
    try {
        return DecodeBytes(bytes, name, error);
    } catch (const std::bad_alloc&) {
        Fail(error, name, "out of memory");
    } catch (const std::exception& e) {
        Fail(error, name, e.what());
    }
    return nullptr;
}

void Mp3Decoder::SetMaxSeconds(double seconds) { g_maxSeconds = seconds; }

double Mp3Decoder::maxSeconds() { return g_maxSeconds; }

AudioClipPtr Mp3Decoder::DecodeFile(const std::string& path, std::string name, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, name, "cannot open file " + path);
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, std::move(name), error);
}

} // namespace engine
