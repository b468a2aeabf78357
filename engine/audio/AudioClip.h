#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class ClipStream;

// A sound as interleaved 16-bit PCM, held whole in memory (a three-minute stereo song takes
// about 32 MB) or streamed: kept as its MP3 and decoded as it plays (see ClipStream). Sample 0
// of the clip is sample 0 of the song as it was rendered: decoding drops the encoder's delay
// and padding, so positions in the clip are exact to the sample, either way.
// As floats a sample runs from -1 to just under 1 (the 16-bit value over 32768).
class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> pcm);
    // A streamed clip of `frames` frames.
    AudioClip(std::string name, int frequency, int channels, int frames, std::unique_ptr<ClipStream> stream);
    ~AudioClip();
    // Sounds made in code: the floats are stored as 16-bit samples.
    AudioClip(std::string name, int frequency, int channels, const std::vector<float>& samples);

    // A silent clip of `frames` frames, for sounds made in code (fill it with SetData).
    static AudioClipPtr Create(std::string name, int frames, int channels, int frequency);
    // Decodes a whole MP3 file or buffer. On failure returns nullptr and, when `error`
    // is given, a text that names the clip and the reason.
    static AudioClipPtr LoadFromFile(const std::string& path, std::string* error = nullptr);
    static AudioClipPtr LoadFromBytes(std::span<const std::uint8_t> bytes, std::string name,
                                      std::string* error = nullptr);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Frames per channel, as in "samples of the clip".
    int samples() const { return frames_; }
    float length() const;

    // Copies interleaved samples starting at frame `offsetSamples`; what lies past the
    // end of the clip is written as silence. False when the offset is outside the clip.
    bool GetData(std::span<float> out, int offsetSamples) const;
    // Values beyond -1 and 1 are clipped. False for a streamed clip.
    bool SetData(std::span<const float> in, int offsetSamples);

    // `count` interleaved frames from frame `first`, for the mixer (one thread at a time: a
    // streamed clip decodes them). The pointer holds until the next call.
    const std::int16_t* Frames(std::size_t first, std::size_t count) const;
    // The samples of a clip held whole; empty for a streamed one.
    const std::vector<std::int16_t>& pcm() const { return pcm_; }
    bool streamed() const { return stream_ != nullptr; }
    // What the clip holds in memory: its samples, or its MP3.
    std::size_t heldBytes() const;
    // Every sample as a float: a copy twice the clip's size, for analysis.
    std::vector<float> ToFloats() const;

    static constexpr float kScale = 1.f / 32768.f;
    static std::int16_t FromFloat(float value);

private:
    std::string name_;
    int frequency_;
    int channels_;
    int frames_;
    std::vector<std::int16_t> pcm_;
    std::unique_ptr<ClipStream> stream_;
};

} // namespace engine
