#include <gtest/gtest.h>

#include "engine/ui/TextRasterizer.h"
#include "engine/ui/UiPictures.h"
#include "game/art/GameArt.h"
#include "game/art/WindowBox.h"

using namespace engine;

namespace {
int Opaque(const Bitmap& b)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) n += b.At(x, y).a > 200 ? 1 : 0;
    }
    return n;
}
class GamePictures : public ::testing::Test {
protected:
    void SetUp() override { GameArt::Register(); }
};
} // namespace

TEST_F(GamePictures, EveryPictureIsPaintedOnceAndShowsSomething)
{
    for (const std::string& name : UiPictures::Names()) {
        const auto sprite = UiPictures::Get(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(UiPictures::Get(name), sprite) << name;
        const Bitmap& b = *sprite->image();
        if (name == "lockOpen") {
            EXPECT_EQ(Opaque(b), 0) << "an open song shows no lock";
            continue;
        }
        EXPECT_GT(Opaque(b), b.width() * b.height() / 10) << name;
        EXPECT_LT(Opaque(b), b.width() * b.height() + 1) << name;
    }
    for (const char* theme : {"SNDW", "BURGER", "SUSHI", "FRUIT", "CAKE"}) {
        EXPECT_NE(UiPictures::Get(std::string("card_") + theme), nullptr);
        EXPECT_NE(UiPictures::Get(std::string("background_") + theme), nullptr);
    }
}

TEST_F(GamePictures, TogglesDifferAndBadgesCarryTheirWord)
{
    const Bitmap& on = *UiPictures::Get("toggleOn")->image();
    const Bitmap& off = *UiPictures::Get("toggleOff")->image();
    // The knob sits at the right when on, at the left when off.
    EXPECT_GT(on.At(118, 44).r, 240);
    EXPECT_LT(off.At(118, 44).r, 200);
    EXPECT_GT(off.At(42, 44).r, 240);
    // White letters in the middle of the badge.
    const Bitmap& badge = *UiPictures::Get("badgeNew")->image();
    int white = 0;
    for (int x = 30; x < 130; ++x) white += badge.At(x, 36).r > 240 && badge.At(x, 36).b > 240 ? 1 : 0;
    EXPECT_GT(white, 5);
}

// Every picture painted in code lets its pixels go once on the GPU and is painted again when a
// later window, a screenshot or a test reads it: the painting must give the very same pixels.
TEST_F(GamePictures, EveryPictureIsPaintedAgainToTheSamePixels)
{
    std::vector<std::pair<std::string, std::shared_ptr<const Bitmap>>> pictures;
    for (const std::string& name : UiPictures::Names()) pictures.emplace_back(name, UiPictures::Get(name)->image());
    pictures.emplace_back("windowBox", WindowBox::For({700.f, 900.f})->image());
    TextStyle style{30};
    style.outline = 3;
    style.wrapWidth = 200;
    pictures.emplace_back("label", TextRasterizer::Render("Sugar Steps, best 1,234", style));
    for (const auto& [name, image] : pictures) {
        ASSERT_NE(image, nullptr) << name;
        const Bitmap first = *image;
        EXPECT_TRUE(image->repaintable()) << name;
        image->LetGo();
        EXPECT_FALSE(image->painted()) << name;
        ASSERT_EQ(image->width(), first.width()) << name;
        ASSERT_EQ(image->height(), first.height()) << name;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                ASSERT_EQ(image->At(x, y), first.At(x, y)) << name << " " << x << "," << y;
    }
}

// A window's box painted ahead waits packed, and shows the very pixels painting it gives.
TEST_F(GamePictures, AWindowBoxPaintedAheadWaitsPackedWithTheSamePixels)
{
    WindowBox::PaintAhead({640.f, 480.f});
    const auto image = WindowBox::For({640.f, 480.f})->image();
    EXPECT_TRUE(image->packed());
    const Bitmap unpacked = *image;
    image->At(0, 0);
    image->LetGo();
    ASSERT_FALSE(image->painted());
    for (int y = 0; y < unpacked.height(); ++y)
        for (int x = 0; x < unpacked.width(); ++x) ASSERT_EQ(unpacked.At(x, y), image->At(x, y)) << x << "," << y;
}
