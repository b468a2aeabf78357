#include "engine/audio/AudioClip.h"

#include "engine/audio/Mp3Decoder.h"

#include <algorithm>
#include <filesystem>

namespace engine {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> data)
    : name_(std::move(name)),
      frequency_(std::max(frequency, 1)),
      channels_(std::max(channels, 1)),
      frames_(static_cast<int>(data.size() / static_cast<std::size_t>(channels_))),
      data_(std::move(data))
{
    data_.resize(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_));
}

AudioClipPtr AudioClip::Create(std::string name, int frames, int channels, int frequency)
{
    const std::size_t count =
        static_cast<std::size_t>(std::max(frames, 0)) * static_cast<std::size_t>(std::max(channels, 1));
    return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::vector<float>(count, 0.f));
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

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const
{
    if (offsetSamples < 0 || offsetSamples > frames_) {
        return false;
    }
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
    const std::size_t count = std::min(out.size(), data_.size() - start);
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(start), count, out.begin());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(count), out.end(), 0.f);
    return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples)
{
    if (offsetSamples < 0 || offsetSamples > frames_) {
        return false;
    }
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
    const std::size_t count = std::min(in.size(), data_.size() - start);
    std::copy_n(in.begin(), count, data_.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

} // namespace engine
