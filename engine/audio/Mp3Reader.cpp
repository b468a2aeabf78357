/*
 * Feeds MP3 bytes held in memory to mpg123 and fixes its output to 16-bit samples at the stream's
 * own rate and channel count. Open sets the formats, hands mpg123 the read and seek callbacks with
 * source_ as their state, then has it parse up to the first frame to learn the format. Later
 * decoding through the handle pulls its bytes through the same callbacks.
 */
#include "engine/audio/Mp3Reader.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sys/types.h>

namespace engine {

namespace {

// A template because Source is private to the reader: Open can name it, these free functions
// cannot. Returning 0 at the end of the bytes tells mpg123 that the input is over.
template <typename Source> ssize_t ReadSource(void* handle, void* buffer, size_t count)
{
    auto* source = static_cast<Source*>(handle);
    const std::size_t n = std::min(count, source->bytes.size() - source->pos);
    if (n > 0) {
        std::memcpy(buffer, source->bytes.data() + source->pos, n);
    }
    source->pos += n;
    return static_cast<ssize_t>(n);
}

template <typename Source> off_t SeekSource(void* handle, off_t offset, int whence)
{
    auto* source = static_cast<Source*>(handle);
    const off_t size = static_cast<off_t>(source->bytes.size());
    off_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<off_t>(source->pos);
    } else if (whence == SEEK_END) {
        base = size;
    }
    const off_t target = base + offset;
    // Standing exactly at the end is allowed, but nothing beyond it, so pos stays within the size
    // and the subtraction in ReadSource cannot wrap. With 1000 bytes, SEEK_END and -128 give 872.
    if (target < 0 || target > size) {
        return -1;
    }
    source->pos = static_cast<std::size_t>(target);
    return target;
}

// Every rate, mono or stereo, always as 16-bit samples: half the memory of floats, and the
// decoder's fastest output.
bool Configure(mpg123_handle* mh)
{
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.);
    // mpg123 starts with its own set of formats enabled, so they are cleared before the wanted
    // ones are added.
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

} // namespace

Mp3Reader::Mp3Reader()
{
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    mh_ = mpg123_new(nullptr, nullptr);
}

Mp3Reader::~Mp3Reader()
{
    if (mh_ != nullptr) {
        mpg123_close(mh_);
        mpg123_delete(mh_);
    }
}

bool Mp3Reader::Open(std::span<const std::uint8_t> bytes, std::string& reason)
{
    if (mh_ == nullptr || !Configure(mh_)) {
        reason = "the decoder cannot be set up";
        return false;
    }
    // Filled in before opening, since mpg123 keeps the address of source_ and may read through it
    // at once.
    source_ = Source{bytes, 0};
    if (mpg123_replace_reader_handle(mh_, ReadSource<Source>, SeekSource<Source>, nullptr) != MPG123_OK ||
        mpg123_open_handle(mh_, &source_) != MPG123_OK) {
        reason = mpg123_strerror(mh_);
        return false;
    }
    long rate = 0;
    int encoding = 0;
    if (mpg123_getformat(mh_, &rate, &channels_, &encoding) != MPG123_OK || rate <= 0 || channels_ <= 0) {
        reason = "no MPEG audio frames found";
        return false;
    }
    rate_ = static_cast<int>(rate);
    return true;
}

} // namespace engine
