/*
 * Paints every background theme at a small size and checks that it is opaque, has a wall unlike
 * its counter, and differs from the other themes.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "game/art/BackgroundArt.h"

using engine::Bitmap;

TEST(BackgroundArt, EachThemeHasItsOwnOpaquePicture)
{
    std::set<std::tuple<int, int, int>> tops;
    for (const std::string& theme : BackgroundArt::Themes()) {
        const Bitmap image = BackgroundArt::Paint(theme, 90, 110);
        ASSERT_EQ(image.width(), 90);
        ASSERT_EQ(image.height(), 110);
        // Samples every ninth pixel, 13 rows of 10, instead of all 9,900.
        for (int y = 0; y < 110; y += 9) {
            for (int x = 0; x < 90; x += 9) ASSERT_EQ(image.At(x, y).a, 255) << theme;
        }
        const auto p = image.At(2, 2);
        tops.insert({p.r, p.g, p.b});
        // Wall above and counter below differ, so the framings show a change.
        const auto low = image.At(45, 100);
        EXPECT_NE(std::make_tuple(p.r, p.g, p.b), std::make_tuple(low.r, low.g, low.b)) << theme;
    }
    // Equal colours would merge in the set, so two themes sharing a wall colour make it smaller
    // than the list.
    EXPECT_EQ(tops.size(), BackgroundArt::Themes().size());
}
