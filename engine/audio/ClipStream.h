#pragma once

#include "engine/audio/Mp3Reader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A song held as its MP3 and decoded as it plays: the frames the mixer asks for are decoded into
// a window, forwards from where the last ones ended. The window keeps the last seconds played,
// so a short step back (a rewind after a pause) is served from it; any other jump decodes again
// from the start of the song. Samples are so always those of one decode from the start, exact
// to the bit (the decoder's own seeking is not, for every kind of file). Used by one thread at a
// time (the mixer, under the output's lock); give another thread a Copy().
class ClipStream {
public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    // How far back the window reaches behind the frames asked for last.
    static constexpr std::size_t kHistoryFrames = 4 * 48000;

    // Null with the reason when the bytes do not open.
    static std::unique_ptr<ClipStream> Open(Bytes bytes, std::string& reason);
    // Another stream over the same bytes, with a decoder of its own.
    std::unique_ptr<ClipStream> Copy() const;

    // `count` interleaved frames from frame `first`. Past the end of the stream they are silent.
    // The pointer holds until the next call.
    const std::int16_t* Frames(std::size_t first, std::size_t count);
    std::size_t bytes() const { return bytes_->size(); }

private:
    static constexpr std::size_t kSkipFrames = 64 * 1024;

    explicit ClipStream(Bytes bytes) : bytes_(std::move(bytes)) { }
    bool Restart(std::string& reason);
    // Decodes the next `count` frames onto the end of the window.
    void Decode(std::size_t count);

    Bytes bytes_;
    std::unique_ptr<Mp3Reader> reader_;
    int channels_ = 1;
    std::vector<std::int16_t> window_;
    std::size_t windowFirst_ = 0; // the frame window_ starts with; the decoder gives the one after it
};

} // namespace engine
