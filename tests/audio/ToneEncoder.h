#pragma once

#include <cstdint>
#include <vector>

// Builds small MP3 fixtures in memory: silence up to `onsetFrame`, then a sine tone.
struct ToneShape {
    int rate = 44100;
    int channels = 2;
    int frames = 44100;
    int onsetFrame = 0;
    float hz = 440.f;
    float amplitude = 0.5f;
};

std::vector<float> RenderTone(const ToneShape& tone);
std::vector<std::uint8_t> EncodeMp3(const std::vector<float>& interleaved, int rate, int channels);
std::vector<std::uint8_t> EncodeTone(const ToneShape& tone);
// Index of the first frame whose magnitude reaches `threshold` on any channel, or -1.
int FirstOnset(const std::vector<float>& interleaved, int channels, float threshold);
// The same file with its info frame claiming `frames` MPEG frames: a forged length.
// Empty when the file has no info frame with a frame count.
std::vector<std::uint8_t> ForgeFrameCount(std::vector<std::uint8_t> mp3, std::uint32_t frames);
