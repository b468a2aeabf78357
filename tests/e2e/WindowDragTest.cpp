#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "PictureProbe.h"
#include "engine/render/PngFile.h"

// The real window under Xvfb: xdotool drags the mouse across it and the plate has to follow.
TEST(WindowDrag, PlateFollowsAMouseDragInTheRealWindow)
{
    for (const char* tool : {"xvfb-run", "xdotool"}) {
        ASSERT_EQ(std::system((std::string("command -v ") + tool + " > /dev/null").c_str()), 0)
            << tool << " is missing: run scripts/install-deps";
    }
    const std::string dir = PictureProbe::PicturesDir();
    const std::string picture = dir + "/window-drag.png", report = dir + "/window-drag.txt";
    std::filesystem::remove(picture);
    std::filesystem::remove(report);
    // The showcase ends ten frames after the release, or after 3000 frames if no drag ever came.
    const std::string log = dir + "/window-drag.log";
    const std::string command = std::string("xvfb-run -a -s '-screen 0 720x1100x24' bash '") + ZS_E2E_DIR +
                                "/window-drag.sh' '" + ZS_SHOWCASE + "' '" + picture + "' '" + report + "' > '" + log +
                                "' 2>&1";
    auto readLog = [&log] {
        std::ifstream in(log);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // Two X servers started at the same moment can pick the same display number; then try again.
    int status = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        status = std::system(command.c_str());
        if (status == 0 || readLog().find("Xvfb failed to start") == std::string::npos) break;
    }
    ASSERT_EQ(status, 0) << readLog();
    float plateX = -1.f;
    std::ifstream(report) >> plateX;
    EXPECT_GT(plateX, 420.f) << "the plate stayed near the start";
    std::string error;
    const auto shot = engine::PngFile::Load(picture, &error);
    ASSERT_TRUE(shot.has_value()) << error;
    // In the picture the plate's glaze sits around where the drag ended, not at the start.
    const float seen = PictureProbe(*shot).MeanX(40.f, 140.f, PictureProbe::PlateLike);
    // The glaze is found by its colour, and the stack and shading on it move its middle.
    constexpr float kGlazeMiddle = 40.f;
    EXPECT_NEAR(seen, plateX, kGlazeMiddle);
}
