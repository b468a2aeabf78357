#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/render/ImagePainter.h"
#include "engine/render/PngFile.h"
#include "tests/support/ScratchDir.h"

using namespace engine;

namespace {
std::filesystem::path Scratch(const std::string& name)
{
    static const std::filesystem::path dir = zs_test::ScratchDir();
    return dir / name;
}
} // namespace

TEST(Bitmap, PngRoundTripKeepsEveryPixel)
{
    Bitmap image(7, 5, {10, 20, 30, 255});
    image.Set(0, 0, {255, 0, 0, 255});
    image.Set(6, 4, {0, 0, 255, 128});
    const std::string path = Scratch("roundtrip.png").string();
    std::string error;
    ASSERT_TRUE(PngFile::Save(image, path, &error)) << error;
    const auto loaded = PngFile::Load(path, &error);
    ASSERT_TRUE(loaded.has_value()) << error;
    ASSERT_EQ(loaded->width(), 7);
    ASSERT_EQ(loaded->height(), 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) EXPECT_EQ(loaded->At(x, y), image.At(x, y)) << x << "," << y;
    }
}

TEST(Bitmap, BadFilesFailWithAReason)
{
    std::string error;
    EXPECT_FALSE(PngFile::Save(Bitmap(), Scratch("empty.png").string(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(PngFile::Save(Bitmap(2, 2), "/nonexistent-dir/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
    const auto junk = Scratch("junk.png");
    std::ofstream(junk) << "not a picture";
    EXPECT_FALSE(PngFile::Load(junk.string(), &error).has_value());
    EXPECT_NE(error.find("junk.png"), std::string::npos);
}

TEST(Bitmap, FlipAndBlend)
{
    Bitmap image(1, 2, {0, 0, 0, 255});
    image.Set(0, 0, {255, 255, 255, 255});
    image.FlipVertical();
    EXPECT_EQ(image.At(0, 1), (Bitmap::Pixel{255, 255, 255, 255}));
    image.Blend(0, 0, {255, 0, 0, 128});
    constexpr int kByteRounding = 1; // half-covered white over black: 128, give or take a rounding step
    EXPECT_NEAR(image.At(0, 0).r, 128, kByteRounding);
    EXPECT_EQ(image.At(0, 0).a, 255);
    image.Blend(-1, 9, {1, 2, 3, 255}); // outside: ignored
}

TEST(ImagePainter, DiscCoversItsInsideSoftensItsEdgeAndLeavesTheRest)
{
    Bitmap image(40, 40, {0, 0, 0, 255});
    ImagePainter(image).Disc({20, 20}, 9.5f, {255, 255, 255, 255});
    EXPECT_EQ(image.At(20, 20).r, 255);
    EXPECT_EQ(image.At(2, 2).r, 0);
    const int edge = image.At(29, 20).r; // the circle's edge runs through this pixel's centre
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
}

// Each smaller mipmap level averages the pixels it covers, down to one pixel.
TEST(Bitmap, HalvedAveragesEachTwoByTwo)
{
    Bitmap image(4, 2, {0, 0, 0, 0});
    image.Set(0, 0, {255, 0, 0, 255});
    image.Set(1, 1, {0, 255, 0, 255});
    image.Set(2, 0, {40, 40, 40, 255});
    image.Set(3, 0, {40, 40, 40, 255});
    image.Set(2, 1, {40, 40, 40, 255});
    image.Set(3, 1, {40, 40, 40, 255});
    const Bitmap half = image.Halved();
    ASSERT_EQ(half.width(), 2);
    ASSERT_EQ(half.height(), 1);
    EXPECT_EQ(half.At(0, 0), (Bitmap::Pixel{64, 64, 0, 128}));
    EXPECT_EQ(half.At(1, 0), (Bitmap::Pixel{40, 40, 40, 255}));
    // Odd and thin sizes: rounded down, never below one pixel.
    const struct {
        int w, h, halfW, halfH;
    } sizes[] = {{5, 3, 2, 1}, {1, 8, 1, 4}, {9, 1, 4, 1}, {1, 1, 1, 1}};
    for (const auto& s : sizes) {
        const Bitmap smaller = Bitmap(s.w, s.h, {9, 9, 9, 9}).Halved();
        EXPECT_EQ(smaller.width(), s.halfW) << s.w << "x" << s.h;
        EXPECT_EQ(smaller.height(), s.halfH) << s.w << "x" << s.h;
        EXPECT_EQ(smaller.At(smaller.width() - 1, smaller.height() - 1), (Bitmap::Pixel{9, 9, 9, 9}));
    }
    EXPECT_TRUE(Bitmap().Halved().empty());
}

// Shapes skip the hole; covering it with an opaque fill then gives the very pixels that painting
// everything in full and covering it with an opaque box gives (how window boxes are painted).
TEST(ImagePainter, AHoleFilledOpaqueEqualsPaintingUnderIt)
{
    auto paint = [](bool hole) {
        Bitmap image(60, 50, {255, 255, 255, 0});
        ImagePainter p(image);
        if (hole) p.LeaveHole({12, 14}, {46, 34});
        for (int i = 3; i >= 1; --i)
            p.Box({8.f - i, 8.f - i}, {52.f + i, 42.f + i}, ImagePainter::Hex(0x1E1410, 14), 9.f + i);
        p.Box({8.f, 8.f}, {52.f, 42.f}, ImagePainter::Hex(0xFFFFFF), 9.f);
        if (hole) p.Fill({12, 14}, {46, 34}, ImagePainter::Hex(0xFFFFFF));
        return image;
    };
    const Bitmap full = paint(false), holed = paint(true);
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x) ASSERT_EQ(holed.At(x, y), full.At(x, y)) << x << "," << y;
    Bitmap image(8, 8, {1, 2, 3, 4});
    ImagePainter p(image);
    p.LeaveHole({2, 2}, {5, 5});
    p.Box({0.f, 0.f}, {8.f, 8.f}, ImagePainter::Hex(0xFFFFFF));
    EXPECT_EQ(image.At(3, 3), (Bitmap::Pixel{1, 2, 3, 4})) << "inside the hole: untouched";
    EXPECT_EQ(image.At(1, 3), ImagePainter::Hex(0xFFFFFF)) << "beside it: painted";
    p.CloseHole();
    p.Box({0.f, 0.f}, {8.f, 8.f}, ImagePainter::Hex(0x000000));
    EXPECT_EQ(image.At(3, 3), ImagePainter::Hex(0x000000)) << "closed: painted again";
}

namespace {
// A small picture with a different value in every pixel, so a pixel from the wrong place shows.
Bitmap Gradient()
{
    Bitmap image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.Set(x, y, {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 90), 7, 200});
    return image;
}

void ExpectSamePixels(const Bitmap& a, const Bitmap& b)
{
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.At(x, y), b.At(x, y)) << x << "," << y;
}
} // namespace

// A picture that can be painted again lets its pixels go and gets the same ones back when read;
// any other picture keeps its pixels, and changing a pixel makes a picture keep them from then on.
TEST(Bitmap, ARepaintablePictureLetsGoAndIsPaintedAgainWhenRead)
{
    int painted = 0;
    Bitmap image = Gradient();
    image.SetRepaint([&painted] {
        ++painted;
        return Gradient();
    });
    image.LetGo();
    EXPECT_FALSE(image.painted());
    EXPECT_EQ(image.width(), 5);
    EXPECT_EQ(image.height(), 3);
    ExpectSamePixels(image, Gradient());
    EXPECT_EQ(painted, 1) << "painted once, then kept until let go again";
    image.LetGo();
    const Bitmap& read = image;
    EXPECT_EQ(read.data()[4 * 6], 40) << "the raw pixels come back too";
    const Bitmap copy = image;
    image.LetGo();
    ExpectSamePixels(copy, Gradient());

    image.LetGo();
    image.Set(0, 0, {1, 1, 1, 1});
    EXPECT_FALSE(image.repaintable());
    image.LetGo();
    EXPECT_TRUE(image.painted());
    EXPECT_EQ(image.At(0, 0), (Bitmap::Pixel{1, 1, 1, 1}));
    EXPECT_EQ(image.At(4, 2), Gradient().At(4, 2));

    Bitmap plain = Gradient();
    plain.LetGo();
    EXPECT_TRUE(plain.painted());
    ExpectSamePixels(plain, Gradient());
}

// A packed picture keeps runs of equal pixels until read and gives back the very same pixels, without
// being painted again; changing one unpacks it first. A picture without runs is left as it is.
TEST(Bitmap, APackedPictureUnpacksToTheSamePixelsWhenRead)
{
    Bitmap plain(40, 30, {255, 255, 255, 255});
    for (int x = 0; x < 40; ++x) plain.Set(x, 7, {static_cast<std::uint8_t>(x), 20, 30, 200});
    plain.Set(39, 29, {0, 0, 0, 0});
    const Bitmap expected = plain;
    int painted = 0;
    plain.SetRepaint([&painted, expected] {
        ++painted;
        return expected;
    });
    plain.Pack();
    EXPECT_TRUE(plain.packed());
    EXPECT_FALSE(plain.painted());
    const Bitmap copy = plain;
    ExpectSamePixels(copy, expected);
    ExpectSamePixels(plain, expected);
    EXPECT_FALSE(plain.packed());
    EXPECT_EQ(painted, 0) << "unpacked, not painted again";

    plain.Pack();
    plain.Set(0, 0, {1, 2, 3, 4});
    EXPECT_EQ(plain.At(0, 0), (Bitmap::Pixel{1, 2, 3, 4}));
    EXPECT_EQ(plain.At(39, 7), expected.At(39, 7));
    EXPECT_EQ(plain.At(39, 29), expected.At(39, 29));

    Bitmap gradient = Gradient();
    gradient.Pack();
    EXPECT_FALSE(gradient.packed()) << "no runs to keep";
    EXPECT_TRUE(gradient.painted());
}

// A picture made for later is painted the first time it is read or painted ahead; a painter that gives another
// size than promised is logged and leaves a transparent picture of the promised size.
TEST(Bitmap, APictureForLaterIsPaintedWhenFirstRead)
{
    int painted = 0;
    const auto later = Bitmap::Later(5, 3, [&painted] {
        ++painted;
        return Gradient();
    });
    EXPECT_EQ(later->width(), 5);
    EXPECT_FALSE(later->painted());
    EXPECT_EQ(painted, 0);
    later->PaintAhead();
    EXPECT_TRUE(later->painted());
    ExpectSamePixels(*later, Gradient());
    EXPECT_EQ(painted, 1);
    later->LetGo();
    later->PaintAhead();
    EXPECT_FALSE(later->painted()) << "painted and let go before: painted again only when read";

    std::vector<std::string> lines;
    Debug::SetCapture([&](LogLevel, const std::string& line) { lines.push_back(line); });
    Debug::SetEchoToStderr(false);
    const auto wrong = Bitmap::Later(4, 4, [] { return Gradient(); });
    const Bitmap::Pixel corner = wrong->At(3, 3);
    Debug::SetCapture(nullptr);
    Debug::SetEchoToStderr(true);
    EXPECT_EQ(corner, Bitmap::Pixel{});
    EXPECT_EQ(wrong->width(), 4);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("5 x 3 instead of 4 x 4"), std::string::npos) << lines[0];
}
