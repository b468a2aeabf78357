/*
 * Checks how the play width follows from the screen shape, how it is cut into three equal zones,
 * and how an x or an earlier choice maps to a zone number from 0 to 2. The functions are static
 * and work on plain numbers, so the border and zone width are passed from one to the next. A
 * result of -1 means no zone.
 */
#include "game/spawn/SpawnZones.h"
#include "engine/scene/Random.h"
#include "support/EngineFixture.h"

namespace {

using SpawnZonesTest = EngineFixture;

TEST_F(SpawnZonesTest, PlayWidthFollowsTheScreenShape)
{
    // Without a correction the border is width / height * 202 - 40, so 1080x1920 gives 113.625 -
    // 40 = 73.625.
    struct Case {
        float w, h, border;
    };
    // 9:16 exactly has no correction; 3:4 pulls the border in by 48.
    for (Case c : {Case{1080, 1920, 73.625f}, Case{540, 960, 73.625f}, Case{768, 1024, 63.5f},
                   Case{720, 1600, 0.45f * 202.f - 40.f}}) {
        EXPECT_FLOAT_EQ(SpawnZones::BorderForScreen(c.w, c.h), c.border) << c.w << "x" << c.h;
    }
    EXPECT_FLOAT_EQ(SpawnZones::ZoneWidth(73.625f), 73.625f * 2.f / 3.f);
}

TEST_F(SpawnZonesTest, ZoneOfAnXAndTheZoneNotFoundCase)
{
    const float border = 60.f, width = 40.f; // zones (-60,-20) (-20,20) (20,60)
    struct Case {
        float x;
        int zone;
    };
    for (Case c : {Case{-59.f, 0}, Case{-21.f, 0}, Case{0.f, 1}, Case{59.9f, 2}}) {
        EXPECT_EQ(SpawnZones::ZoneOf(c.x, border, width), c.zone) << c.x;
    }
    EXPECT_FALSE(Logged("ЗОНА НЕ НАШЛАСЬ!"));
    // Zones are open at both ends, so an x exactly on an edge finds none, just like one beyond the
    // border.
    for (float x : {-60.f, -20.f, 20.f, 60.f, 75.f}) {
        logs.clear();
        EXPECT_EQ(SpawnZones::ZoneOf(x, border, width), -1) << x;
        EXPECT_TRUE(Logged("ЗОНА НЕ НАШЛАСЬ!")) << x;
    }
    // Zone 2 spans 20 to 60, and the margin of 5 widens it on both sides.
    auto r = SpawnZones::ZoneRange(2, border, width, 5.f);
    EXPECT_FLOAT_EQ(r.x, 15.f);
    EXPECT_FLOAT_EQ(r.y, 65.f);
}

TEST_F(SpawnZonesTest, PickingAnotherZoneNeverRepeatsTheLastOne)
{
    // A fixed seed keeps the 200 draws the same on every run.
    engine::Random::InitState(1);
    bool seen[3] = {};
    for (int i = 0; i < 200; ++i) {
        int last = i % 3;
        int z = SpawnZones::PickOtherZone(-1, last);
        ASSERT_NE(z, last);
        ASSERT_GE(z, 0);
        ASSERT_LT(z, 3);
        seen[z] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_EQ(SpawnZones::PickOtherZone(2, 0), 2) << "a given zone that differs is kept";
    // A zone of -1 (x was on a boundary) counts as no zone at all.
    int z = SpawnZones::PickOtherZone(-1, -1);
    EXPECT_GE(z, 0);
}

} // namespace
