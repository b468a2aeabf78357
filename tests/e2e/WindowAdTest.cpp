#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "PictureProbe.h"
#include "engine/render/PngFile.h"

namespace {
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
} // namespace

// The real window under Xvfb: a rewarded video covers the game with its panel, and pressing
// the panel's close button before the video's end pays nothing.
TEST(WindowAd, RewardedVideoShowsItsPanelAndClosingItEarlyPaysNothing)
{
    for (const char* tool : {"xvfb-run", "xdotool", "import"}) {
        ASSERT_EQ(std::system((std::string("command -v ") + tool + " > /dev/null").c_str()), 0)
            << tool << " is missing: run scripts/install-deps";
    }
    const std::string dir = PictureProbe::PicturesDir();
    const std::string data = dir + "/window-ad-data", config = dir + "/window-ad.json";
    const std::string picture = dir + "/window-ad.png", log = dir + "/window-ad.log", out = dir + "/window-ad.txt";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::filesystem::remove(picture);
    std::filesystem::remove(log);
    // A long video whose close button comes after one second.
    std::ofstream(config) << R"({"rewarded_seconds": 30, "close_button_seconds": 1, "rewarded_load_seconds": 0.5})";
    const std::string command = std::string("xvfb-run -a -s '-screen 0 720x1100x24' bash '") + ZS_E2E_DIR +
                                "/window-ad.sh' '" + ZS_GAME + "' '" + data + "' '" + config + "' '" + picture + "' '" +
                                log + "' '" + out + "' > '" + dir + "/window-ad-run.log' 2>&1";
    int status = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        status = std::system(command.c_str());
        if (status == 0 || ReadAll(dir + "/window-ad-run.log").find("Xvfb failed to start") == std::string::npos) break;
    }
    ASSERT_EQ(status, 0) << ReadAll(dir + "/window-ad-run.log") << ReadAll(log);
    EXPECT_NE(ReadAll(out).find("ad tried: not paid"), std::string::npos) << ReadAll(out) << ReadAll(log);
    EXPECT_NE(ReadAll(log).find("Ads - OnRewardVideoClosed"), std::string::npos);
    EXPECT_EQ(ReadAll(log).find("Ads - OnRewardedVideoAdEnded"), std::string::npos) << "closed before its end";

    std::string error;
    const auto shot = engine::PngFile::Load(picture, &error);
    ASSERT_TRUE(shot.has_value()) << error;
    const PictureProbe probe(*shot);
    const float w = static_cast<float>(shot->width()), h = static_cast<float>(shot->height());
    // The panel's dark backdrop at the edges, its blue stage in the middle, the orange close button top right.
    EXPECT_TRUE(PictureProbe::Near(probe.At({w * 0.05f, h * 0.5f}), {20, 23, 36, 255}, 12));
    EXPECT_TRUE(PictureProbe::Near(probe.At({w * 0.5f, h * 0.45f}), {51, 87, 140, 255}, 16));
    const int orange = probe.Count({w - 50.f, h - 50.f}, 20, [](engine::Bitmap::Pixel p) {
        return p.r > 200 && p.g > 100 && p.g < 200 && p.b < 90;
    });
    EXPECT_GT(orange, 100) << "no close button";
}
