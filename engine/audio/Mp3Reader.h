#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace engine {

// One MP3 decoder over bytes in memory, gapless (the encoder's delay and padding dropped) and
// always giving interleaved 16-bit samples. The bytes must outlive the reader.
class Mp3Reader {
public:
    Mp3Reader();
    ~Mp3Reader();
    Mp3Reader(const Mp3Reader&) = delete;
    Mp3Reader& operator=(const Mp3Reader&) = delete;

    // False with the reason when the decoder cannot start or the bytes hold no MPEG audio.
    bool Open(std::span<const std::uint8_t> bytes, std::string& reason);
    int rate() const { return rate_; }
    int channels() const { return channels_; }
    mpg123_handle_struct* handle() const { return mh_; }

private:
    // Where the decoder reads in the bytes.
    struct Source {
        std::span<const std::uint8_t> bytes;
        std::size_t pos = 0;
    };

    mpg123_handle_struct* mh_ = nullptr;
    Source source_;
    int rate_ = 0, channels_ = 0;
};

} // namespace engine
