#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/AudioPlayer.h"

#include <gtest/gtest.h>

using engine::AudioClip;
using engine::AudioPlayer;
using engine::SdlAudioDevice;

namespace {

// Runs on SDL's dummy driver: only opening, closing and the position never going
// back are checked; how fast it moves depends on the machine.
float PollNeverBack(AudioPlayer& music, float from)
{
    float last = from;
    for (int i = 0; i < 20000; ++i) {
        const float t = music.time();
        EXPECT_GE(t, last);
        if (t < last) {
            break;
        }
        last = t;
    }
    return last;
}

TEST(SdlAudioDevice, OpensPlaysMonotonicAndReopens)
{
    SdlAudioDevice device;
    std::string error;
    ASSERT_TRUE(device.Open(&error)) << error;
    EXPECT_TRUE(device.isOpen());
    EXPECT_GT(device.deviceRate(), 0);
    EXPECT_GT(device.deviceBufferFrames(), 0);
    {
        AudioPlayer music(device);
        music.SetClip(AudioClip::Create("silence", 44100 * 60, 2, 44100));
        music.Play();
        const float last = PollNeverBack(music, 0.f);
        EXPECT_TRUE(music.isPlaying());
        device.Close();
        EXPECT_FALSE(device.isOpen());
        ASSERT_TRUE(device.Open(&error)) << error;
        PollNeverBack(music, last);
    }
    device.Close();
}

// A device at another rate gets the mix through a converting stream; the position
// is still counted in clip time and still never goes back.
TEST(SdlAudioDevice, ConvertsToTheDeviceRate)
{
    SdlAudioDevice::Settings settings;
    settings.deviceRate = 48000;
    SdlAudioDevice device(settings);
    std::string error;
    ASSERT_TRUE(device.Open(&error)) << error;
    EXPECT_EQ(device.deviceRate(), 48000);
    EXPECT_TRUE(device.converting());
    AudioPlayer music(device);
    music.SetClip(AudioClip::Create("silence", 44100 * 60, 2, 44100));
    music.Play();
    EXPECT_LT(PollNeverBack(music, 0.f), 60.f);
    device.Close();
}

} // namespace
