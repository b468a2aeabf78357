/*
 * Keeps a sound either whole in pcm_ or behind stream_, and the reading methods choose by whether
 * stream_ is set. Lengths and offsets count frames, while buffers count interleaved samples, so
 * the code multiplies by the channel count between them. Floats enter through FromFloat and leave
 * scaled by kScale.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/ClipStream.h"
#include "engine/audio/Mp3Decoder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {

// The frame count is taken from the vector before it is moved into pcm_, which relies on the order
// the members are declared in. Zero or negative rates and channel counts become 1, so later
// divisions are valid.
AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> pcm)
    : name_(std::move(name)),
      frequency_(std::max(frequency, 1)),
      channels_(std::max(channels, 1)),
      frames_(static_cast<int>(pcm.size() / static_cast<std::size_t>(channels_))),
      pcm_(std::move(pcm))
{
    // Cuts a trailing partial frame: 7 stereo samples make 3 frames, and 6 samples are kept.
    pcm_.resize(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_));
}

AudioClip::AudioClip(std::string name, int frequency, int channels, int frames, std::unique_ptr<ClipStream> stream)
    : name_(std::move(name)),
      frequency_(std::max(frequency, 1)),
      channels_(std::max(channels, 1)),
      frames_(std::max(frames, 0)),
      stream_(std::move(stream))
{ }

AudioClip::~AudioClip() = default;

// Allocates silence of the same size first, then converts the floats into it.
AudioClip::AudioClip(std::string name, int frequency, int channels, const std::vector<float>& samples)
    : AudioClip(std::move(name), frequency, channels, std::vector<std::int16_t>(samples.size()))
{
    SetData(samples, 0);
}

AudioClipPtr AudioClip::Create(std::string name, int frames, int channels, int frequency)
{
    const std::size_t count =
        static_cast<std::size_t>(std::max(frames, 0)) * static_cast<std::size_t>(std::max(channels, 1));
    return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::vector<std::int16_t>(count, 0));
}

AudioClipPtr AudioClip::LoadFromFile(const std::string& path, std::string* error)
{
    return Mp3Decoder::DecodeFile(path, std::filesystem::path(path).stem().string(), error);
}

AudioClipPtr AudioClip::LoadFromBytes(std::span<const std::uint8_t> bytes, std::string name, std::string* error)
{
    return Mp3Decoder::Decode(bytes, std::move(name), error);
}

float AudioClip::length() const { return static_cast<float>(static_cast<double>(frames_) / frequency_); }

// For a clip held whole this points straight into pcm_ without a range check, so the caller keeps
// first + count within samples().
const std::int16_t* AudioClip::Frames(std::size_t first, std::size_t count) const
{
    return stream_ ? stream_->Frames(first, count) : pcm_.data() + first * static_cast<std::size_t>(channels_);
}

std::size_t AudioClip::heldBytes() const { return stream_ ? stream_->bytes() : pcm_.size() * sizeof(std::int16_t); }

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const
{
    // An offset equal to the length is accepted and gives pure silence.
    if (offsetSamples < 0 || offsetSamples > frames_) {
        return false;
    }
    const auto ch = static_cast<std::size_t>(channels_);
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * ch;
    // For a 100-frame stereo clip read at offset 90 into 50 floats, 20 samples remain; the other
    // 30 floats are filled with silence below.
    const std::size_t count = std::min(out.size(), static_cast<std::size_t>(frames_) * ch - start);
    // A streamed clip is read with a decoder of its own: the mixer may be using the clip's.
    const std::unique_ptr<ClipStream> reader = stream_ ? stream_->Copy() : nullptr;
    if (stream_ && !reader) return false;
    // The stream gives whole frames, so the request is rounded up: 5 stereo samples ask for 3
    // frames, and only 5 samples are copied.
    const std::int16_t* from =
        reader ? reader->Frames(static_cast<std::size_t>(offsetSamples), (count + ch - 1) / ch) : pcm_.data() + start;
    std::transform(from, from + count, out.begin(), [](std::int16_t v) { return static_cast<float>(v) * kScale; });
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(count), out.end(), 0.f);
    return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples)
{
    if (offsetSamples < 0 || offsetSamples > frames_ || stream_) {
        return false;
    }
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
    // Input that runs past the end of the clip is dropped; the clip never grows.
    const std::size_t count = std::min(in.size(), pcm_.size() - start);
    std::transform(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(count),
                   pcm_.begin() + static_cast<std::ptrdiff_t>(start), FromFloat);
    return true;
}

std::vector<float> AudioClip::ToFloats() const
{
    std::vector<float> out(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_));
    GetData(out, 0);
    return out;
}

std::int16_t AudioClip::FromFloat(float value)
{
    // NaN passes through clamp, and converting it to an integer is undefined, so it becomes
    // silence first.
    if (std::isnan(value)) return 0;
    const float scaled = std::nearbyint(std::clamp(value, -1.f, 1.f) * 32768.f);
    // The positive side has one step less: 1.0 scales to 32768 and is held to 32767, while -1.0
    // fits as -32768.
    return static_cast<std::int16_t>(std::min(scaled, 32767.f));
}

} // namespace engine
