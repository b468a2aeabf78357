/*
 * Pins down when a registered picture's paint function runs, counted by the lambdas themselves.
 * One kind is painted on the first Get, the other only once its pixels are read, and an
 * unregistered name gives null and a single log line.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiPictures.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

TEST(UiPictures, APictureIsPaintedOnceOnFirstAskWithItsScale)
{
    int painted = 0;
    UiPictures::Register(
        "testSquare",
        [&painted] {
            ++painted;
            return Bitmap(8, 4);
        },
        4.f);
    EXPECT_EQ(painted, 0);
    const auto sprite = UiPictures::Get("testSquare");
    ASSERT_NE(sprite, nullptr);
    // The second Get hands back the same sprite, so the count below stays at 1.
    EXPECT_EQ(UiPictures::Get("testSquare"), sprite);
    EXPECT_EQ(painted, 1);
    // 8 pixels at 4 pixels a unit make 2 units.
    EXPECT_FLOAT_EQ(sprite->worldSize().x, 2.f);
    EXPECT_EQ(sprite->name(), "testSquare");
}

// A picture registered for later has its size and scale at once and is painted when first read.
TEST(UiPictures, APictureForLaterIsPaintedWhenItsPixelsAreFirstRead)
{
    int painted = 0;
    UiPictures::RegisterLater(
        "testLater",
        [&painted] {
            ++painted;
            return Bitmap(8, 4, {9, 9, 9, 255});
        },
        8, 4, 4.f);
    const auto sprite = UiPictures::Get("testLater");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->worldSize().x, 2.f);
    EXPECT_EQ(painted, 0);
    // Reading a pixel triggers the painting; Get and worldSize() above left the count at 0.
    EXPECT_EQ(sprite->image()->At(7, 3), (Bitmap::Pixel{9, 9, 9, 255}));
    EXPECT_EQ(painted, 1);
    sprite->image()->LetGo();
    EXPECT_FALSE(sprite->image()->painted());
}

TEST(UiPictures, UnknownNameIsLoggedAndGivesNothing)
{
    std::vector<std::string> lines;
    Debug::SetCapture([&](LogLevel, const std::string& line) { lines.push_back(line); });
    Debug::SetEchoToStderr(false);
    EXPECT_EQ(UiPictures::Get("noSuchPicture"), nullptr);
    // The capture holds a reference to `lines`, so it is removed before the ASSERT below can end
    // the test early.
    Debug::SetCapture(nullptr);
    Debug::SetEchoToStderr(true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("noSuchPicture"), std::string::npos);
}
