#include <gtest/gtest.h>

#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/PictureQuad.h"
#include "tests/support/Tolerances.h"

using namespace engine;

namespace {
// A 100 x 20 label with ink only at x 40..59, y 5..14 (rows from the top).
Bitmap Label()
{
    Bitmap image(100, 20);
    for (int y = 5; y < 15; ++y) {
        for (int x = 40; x < 60; ++x) image.Set(x, y, {255, 255, 255, 200});
    }
    return image;
}

// The interface's quad layout: A B C, A C D with A at the lower left (picture bottom).
std::vector<Vertex2D> Quad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc,
                           glm::vec2 ud)
{
    const Vertex2D va{{a, 0.f}, ua}, vb{{b, 0.f}, ub}, vc{{c, 0.f}, uc}, vd{{d, 0.f}, ud};
    return {va, vb, vc, va, vc, vd};
}

// Screen pixels (y down) 10..110 across, 30..50 down, the picture laid straight on them.
std::vector<Vertex2D> StraightQuad()
{
    return Quad({10, 50}, {10, 30}, {110, 30}, {110, 50}, {0, 1}, {0, 0}, {1, 0}, {1, 1});
}

// Where picture coordinates land for the untrimmed straight quad.
glm::vec2 StraightAt(glm::vec2 uv) { return {10.f + uv.x * 100.f, 30.f + uv.y * 20.f}; }
} // namespace

TEST(PictureInfo, FindsTheInkBoxAndOpacity)
{
    const PictureInfo label = PictureInfo::Of(Label());
    EXPECT_FALSE(label.opaque);
    EXPECT_EQ(std::make_tuple(label.inkX0, label.inkY0, label.inkX1, label.inkY1), std::make_tuple(40, 5, 60, 15));

    EXPECT_TRUE(PictureInfo::Of(Bitmap(3, 2, {1, 2, 3, 255})).opaque);
    EXPECT_TRUE(PictureInfo::Of(Bitmap(3, 2)).blank());
    EXPECT_FALSE(PictureInfo::Of(Bitmap()).opaque);
}

TEST(PictureQuad, TrimKeepsEveryPicturePixelWhereItWas)
{
    const PictureInfo info = PictureInfo::Of(Label());
    struct Case {
        const char* name;
        bool mirrored;
        std::vector<Vertex2D> quad;
    };
    const Case cases[] = {
        {"straight", false, StraightQuad()},
        // The same quad mirrored left to right: the picture coordinates run the other way.
        {"mirrored", true, Quad({110, 50}, {110, 30}, {10, 30}, {10, 50}, {0, 1}, {0, 0}, {1, 0}, {1, 1})},
    };
    for (const Case& c : cases) {
        std::vector<Vertex2D> quad = c.quad;
        ASSERT_TRUE(PictureQuad::TrimToInk(quad, info)) << c.name;
        ASSERT_EQ(quad.size(), 6u);
        glm::vec2 uMin(1.f), uMax(0.f);
        for (std::size_t i = 0; i < quad.size(); ++i) {
            uMin = glm::min(uMin, quad[i].uv);
            uMax = glm::max(uMax, quad[i].uv);
            // Each corner sits where its picture coordinate sat on the whole quad.
            const glm::vec2 uv = quad[i].uv;
            const glm::vec2 straight = StraightAt(uv);
            const glm::vec2 expected = c.mirrored ? glm::vec2(120.f - straight.x, straight.y) : straight;
            EXPECT_NEAR(quad[i].position.x, expected.x, zs_test::kFloatLarge) << c.name << " corner " << i;
            EXPECT_NEAR(quad[i].position.y, expected.y, zs_test::kFloatLarge) << c.name << " corner " << i;
        }
        // The ink with a margin of two picture pixels for the filtering.
        EXPECT_NEAR(uMin.x, 38.f / 100.f, zs_test::kFloatNearOne) << c.name;
        EXPECT_NEAR(uMax.x, 62.f / 100.f, zs_test::kFloatNearOne) << c.name;
        EXPECT_NEAR(uMin.y, 3.f / 20.f, zs_test::kFloatNearOne) << c.name;
        EXPECT_NEAR(uMax.y, 17.f / 20.f, zs_test::kFloatNearOne) << c.name;
    }
}

TEST(PictureQuad, TrimLeavesWhatItCannotCutAndDropsBlankPictures)
{
    const PictureInfo info = PictureInfo::Of(Label());
    // A radial fill is a fan of many triangles: drawn as it is.
    std::vector<Vertex2D> fan(9, Vertex2D{{5, 5, 0}, {0.5f, 0.5f}});
    const std::vector<Vertex2D> fanBefore = fan;
    EXPECT_TRUE(PictureQuad::TrimToInk(fan, info));
    EXPECT_EQ(fan.size(), fanBefore.size());
    EXPECT_EQ(fan[0].position, fanBefore[0].position);

    // A picture laid askew on its quad is left alone too.
    std::vector<Vertex2D> sheared =
        Quad({10, 50}, {10, 30}, {110, 30}, {110, 50}, {0, 1}, {0.5f, 0}, {1, 0}, {0.5f, 1});
    const std::vector<Vertex2D> shearedBefore = sheared;
    EXPECT_TRUE(PictureQuad::TrimToInk(sheared, info));
    EXPECT_EQ(sheared[1].position, shearedBefore[1].position);

    // Nothing shows of an empty picture, nor of a quad showing only its empty part.
    std::vector<Vertex2D> quad = StraightQuad();
    EXPECT_FALSE(PictureQuad::TrimToInk(quad, PictureInfo::Of(Bitmap(100, 20))));
    std::vector<Vertex2D> leftPart = Quad({10, 50}, {10, 30}, {30, 30}, {30, 50}, {0, 1}, {0, 0}, {0.2f, 0}, {0.2f, 1});
    EXPECT_FALSE(PictureQuad::TrimToInk(leftPart, info));
}

TEST(PictureQuad, TexelsPerPixelTellsShrunkFromEnlarged)
{
    // 100 x 20 picture pixels on 100 x 20 screen pixels, then on half that.
    EXPECT_FLOAT_EQ(PictureQuad::TexelsPerPixel(StraightQuad(), 100, 20), 1.f);
    const auto half = Quad({0, 10}, {0, 0}, {50, 0}, {50, 10}, {0, 1}, {0, 0}, {1, 0}, {1, 1});
    EXPECT_FLOAT_EQ(PictureQuad::TexelsPerPixel(half, 100, 20), 2.f);
    EXPECT_FLOAT_EQ(PictureQuad::TexelsPerPixel(std::vector<Vertex2D>{}, 100, 20), 0.f);

    // A unit quad scaled to half the clip space of a 400 x 200 viewport: 200 x 100 pixels.
    const glm::mat4 mvp(1.f);
    EXPECT_FLOAT_EQ(PictureQuad::TexelsPerPixel(mvp, {400.f, 200.f}, 100, 50), 0.5f);
    EXPECT_FLOAT_EQ(PictureQuad::TexelsPerPixel(mvp, {400.f, 200.f}, 400, 50), 2.f);
}

// Only triangles wholly beyond one edge of the frame are outside it; touching an edge from outside
// covers no pixel, and a quad round a corner, beyond two edges in part only, is not outside.
TEST(PictureQuad, OutsideTheFrameOnlyWhenWhollyBeyondOneEdge)
{
    auto box = [](glm::vec2 lo, glm::vec2 hi) {
        return Quad({lo.x, hi.y}, {lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {0, 1}, {0, 0}, {1, 0}, {1, 1});
    };
    const struct {
        const char* what;
        glm::vec2 lo, hi;
        bool outside;
    } cases[] = {
        {"inside", {10, 10}, {50, 30}, false},
        {"over the right edge", {500, 10}, {600, 30}, false},
        {"beside the right edge", {540, 10}, {1000, 30}, true},
        {"beside the left edge", {-300, 10}, {0, 30}, true},
        {"above the top", {10, -80}, {50, -1}, true},
        {"below the bottom", {10, 960}, {50, 1000}, true},
        {"round the lower right corner", {530, 950}, {600, 1000}, false},
        {"covering the frame", {-10, -10}, {600, 1000}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureQuad::OutsideFrame(box(c.lo, c.hi), {540.f, 960.f}), c.outside) << c.what;
    EXPECT_TRUE(PictureQuad::OutsideFrame({}, {540.f, 960.f}));
}

TEST(PictureQuad, CoversTheViewOnlyWhenEveryPixelIsUnderIt)
{
    const glm::mat4 perspective = glm::perspective(glm::radians(60.f), 0.5f, 1.f, 100.f);
    // A quad 10 in front of a camera looking down -z, `size` units across, moved and turned.
    auto at = [&](float size, glm::vec3 move, float turnDegrees) {
        glm::mat4 world = glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, -10.f) + move);
        world = glm::rotate(world, glm::radians(turnDegrees), {0.f, 0.f, 1.f});
        return perspective * glm::scale(world, {size, size, 1.f});
    };
    const struct {
        const char* what;
        glm::mat4 mvp;
        bool covers;
    } cases[] = {
        {"well over the view", at(30.f, {}, 0.f), true},
        {"seen from behind (mirrored)", glm::scale(at(30.f, {}, 0.f), {-1.f, 1.f, 1.f}), true},
        {"turned a little, still over it", at(30.f, {}, 10.f), true},
        {"smaller than the view", at(5.f, {}, 0.f), false},
        {"moved off to one side", at(30.f, {14.f, 0.f, 0.f}, 0.f), false},
        {"over it straight", at(12.f, {}, 0.f), true},
        {"the same turned, so a corner of the view shows", at(12.f, {}, 45.f), false},
        {"behind the camera", at(30.f, {0.f, 0.f, 20.f}, 0.f), false},
        {"beyond the far plane", at(3000.f, {0.f, 0.f, -200.f}, 0.f), false},
        {"exactly the view, edges on its border", glm::scale(glm::mat4(1.f), {2.f, 2.f, 1.f}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(PictureQuad::CoversView(c.mvp), c.covers) << c.what;
}
