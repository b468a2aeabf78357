#include "engine/audio/ClipStream.h"

#include <mpg123.h>

#include <algorithm>

namespace engine {

std::unique_ptr<ClipStream> ClipStream::Open(Bytes bytes, std::string& reason)
{
    std::unique_ptr<ClipStream> stream(new ClipStream(std::move(bytes)));
    if (!stream->Restart(reason)) return nullptr;
    return stream;
}

std::unique_ptr<ClipStream> ClipStream::Copy() const
{
    std::string reason;
    return Open(bytes_, reason);
}

// A fresh decoder at the start of the song, set up as a whole decode sets it up.
bool ClipStream::Restart(std::string& reason)
{
    reader_ = std::make_unique<Mp3Reader>();
    window_.clear();
    windowFirst_ = 0;
    if (!reader_->Open(*bytes_, reason)) return false;
    channels_ = reader_->channels();
    mpg123_scan(reader_->handle());
    return true;
}

const std::int16_t* ClipStream::Frames(std::size_t first, std::size_t count)
{
    const auto ch = static_cast<std::size_t>(channels_);
    if (first < windowFirst_) {
        std::string reason;
        Restart(reason); // the same bytes opened before: it cannot fail now
    }
    // A jump far ahead: decode up to the history in pieces, keeping none of them.
    for (std::size_t end = windowFirst_ + window_.size() / ch; first > end + kHistoryFrames;) {
        window_.clear();
        windowFirst_ = end;
        const std::size_t skip = std::min(first - kHistoryFrames - end, kSkipFrames);
        Decode(skip);
        end += skip;
    }
    const std::size_t end = windowFirst_ + window_.size() / ch;
    if (first + count > end) Decode(first + count - end);
    // Let go of what lies further back than the history, each second rather than every call: the
    // window then holds 5 s at most (a move of 4 s of samples a second, a fraction of a millisecond).
    const std::size_t behind = first - windowFirst_;
    if (behind > kHistoryFrames + kHistoryFrames / 4) {
        const std::size_t drop = behind - kHistoryFrames;
        window_.erase(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(drop * ch));
        windowFirst_ += drop;
    }
    return window_.data() + (first - windowFirst_) * ch;
}

void ClipStream::Decode(std::size_t count)
{
    const auto ch = static_cast<std::size_t>(channels_);
    const std::size_t from = window_.size();
    window_.resize(from + count * ch, 0);
    std::size_t got = 0;
    while (got < count * ch) {
        size_t done = 0;
        const int rc = mpg123_read(reader_->handle(), reinterpret_cast<unsigned char*>(window_.data() + from + got),
                                   (count * ch - got) * sizeof(std::int16_t), &done);
        got += done / sizeof(std::int16_t);
        if (rc != MPG123_OK) break; // the end: the rest stays silent
    }
}

} // namespace engine
