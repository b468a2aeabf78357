/*
 * Checks how a row of notes is divided into stacks, without a scene or a song. Build feeds equal
 * gaps to the plan, and ExpectWellFormed then walks the result stack by stack; it relies on the
 * gaps and the first index that Build stored, so Build has to run before it. The tests cover
 * counts that random growth can reach, counts that have to be fitted, pauses between stacks, and
 * the cursor that turns a number of processed notes into a place in a stack.
 */
#include "engine/scene/Random.h"
#include "game/spawn/SandwichPlan.h"
#include "support/EngineFixture.h"
#include <numeric>

namespace {

FoodInfoInTypeTheme Theme()
{
    FoodInfoInTypeTheme t;
    t.downTypeEntity = AllTypeEntity::sndwBread;
    t.UpTypeEntity = AllTypeEntity::sndwCheese;
    // Bottom, top and middle kinds do not overlap, so the kind alone tells which part of a stack
    // an entry is.
    t.midlleListTypeEntity = {AllTypeEntity::sndwSalad, AllTypeEntity::sndwTomato, AllTypeEntity::sndwOnion};
    return t;
}

AllTypeEntity PickMiddle(AllTypeEntity last)
{
    auto mids = Theme().midlleListTypeEntity;
    AllTypeEntity k;
    // Draws again until the kind differs from the last one, which needs at least two middle kinds
    // or the loop would not end. A last kind outside the list, such as the bread, lets the first
    // draw through.
    do k = mids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(mids.size())))];
    while (k == last);
    return k;
}

class SpawnPlanTest : public EngineFixture {
protected:
    // `unreachable` leading notes, then `playable` notes `gap` seconds apart.
    void Build(int unreachable, int playable, float gap = 0.25f)
    {
        gaps.assign(static_cast<size_t>(unreachable + playable), gap);
        first = unreachable;
        plan.Build(gaps, unreachable, playable, Theme(), PickMiddle);
    }
    int Sum() const { return std::accumulate(plan.listSizeSandwichs.begin(), plan.listSizeSandwichs.end(), 0); }

    // Walks the stacks as laid out: every stack is empty notes, bottom, middles, top,
    // with no middle equal to the entry before it, and nothing outside the playable notes.
    void ExpectWellFormed(int playable)
    {
        const auto& p = plan.listTypeEntitiesForSpawn;
        // Stops here on a wrong size, before the loops below index past the end.
        ASSERT_EQ(p.size(), gaps.size());
        for (int i = 0; i < first; ++i) EXPECT_EQ(p[static_cast<size_t>(i)], AllTypeEntity::none) << i;
        int g = first;
        for (int s = 0; s < plan.StackCount(); ++s) {
            int size = plan.listSizeSandwichs[static_cast<size_t>(s)];
            int skip = plan.listSizeNoneSandwichs[static_cast<size_t>(s)];
            for (int i = g; i < g + skip; ++i) EXPECT_EQ(p[static_cast<size_t>(i)], AllTypeEntity::none) << i;
            EXPECT_EQ(p[static_cast<size_t>(g + skip)], AllTypeEntity::sndwBread) << "stack " << s;
            // A stack with a single piece has only its bottom: with one playable note the plan is
            // just the bread, and there is no top to look for.
            if (size - skip > 1) {
                EXPECT_EQ(p[static_cast<size_t>(g + size - 1)], AllTypeEntity::sndwCheese);
            }
            // Starts right after the bottom and ends before the top. A stack of 5 with 2 empty
            // notes has one middle, at g + 3.
            for (int i = g + skip + 1; i < g + size - 1; ++i) {
                EXPECT_NE(p[static_cast<size_t>(i)], p[static_cast<size_t>(i - 1)]) << i;
                EXPECT_NE(p[static_cast<size_t>(i)], AllTypeEntity::none) << i;
            }
            g += size;
        }
        // Each size includes the stack's empty notes, so the sizes alone must add up to the
        // playable count.
        EXPECT_EQ(g, first + playable) << "every playable note belongs to one stack";
    }

    std::vector<float> gaps;
    int first = 0;
    SandwichPlan plan;
};

TEST_F(SpawnPlanTest, ThreeHundredNotesMakeSixteenStacksWithAPauseBeforeEach)
{
    engine::Random::InitState(7);
    Build(0, 300, 0.25f);
    ASSERT_EQ(plan.StackCount(), 16);
    EXPECT_EQ(Sum(), 300);
    EXPECT_FALSE(plan.sizesFitted);
    EXPECT_FALSE(Logged("BAD SetRandomListEntityForSpawn"));
    for (int size : plan.listSizeSandwichs) {
        EXPECT_GE(size, 10);
        EXPECT_LE(size, 80);
    }
    // The last stack stays at the lowest size, so the other fifteen share 290 notes.
    EXPECT_EQ(plan.listSizeSandwichs.back(), 10);
    // 0.25 s gaps: the gap before the stack plus two more reach 0.6 s.
    EXPECT_EQ(plan.listSizeNoneSandwichs[0], 0);
    for (int s = 1; s < 16; ++s) EXPECT_EQ(plan.listSizeNoneSandwichs[static_cast<size_t>(s)], 2) << s;
    ExpectWellFormed(300);
    EXPECT_EQ(plan.listTypeEntitiesForSpawn.back(), AllTypeEntity::sndwCheese);
}

TEST_F(SpawnPlanTest, FortyNotesMakeSixShortStacksWithoutPauses)
{
    engine::Random::InitState(3);
    Build(0, 40);
    ASSERT_EQ(plan.StackCount(), 6);
    EXPECT_EQ(Sum(), 40);
    for (int size : plan.listSizeSandwichs) {
        EXPECT_GE(size, 6);
        EXPECT_LE(size, 8);
    }
    // Here the lowest size is 6, and the five stacks before the last share 34 notes.
    EXPECT_EQ(plan.listSizeSandwichs.back(), 6);
    for (int skip : plan.listSizeNoneSandwichs) EXPECT_EQ(skip, 0);
    ExpectWellFormed(40);
}

TEST_F(SpawnPlanTest, UnreachableNotesStayEmptyAndTheLastStackStillEndsOnTheLastNote)
{
    engine::Random::InitState(11);
    Build(12, 300, 0.7f);
    EXPECT_EQ(Sum(), 300);
    ExpectWellFormed(300);
    // With 12 unreachable notes in front, this is entry 311, not 299.
    EXPECT_EQ(plan.listTypeEntitiesForSpawn.back(), AllTypeEntity::sndwCheese);
}

// Note counts whose random growth can never add up: the log line is written and
// the sizes are evened out so every playable note is still planned, and nothing
// is written past the last note (the sanitizer build would catch it).
TEST_F(SpawnPlanTest, SizesThatCannotAddUpAreFittedToTheNotes)
{
    struct Case {
        int playable;
        int stacks;
    };
    // 50 notes give 16 stacks about 3 each and 1500 give them almost 94, both outside the 10 to 80
    // seen above. 12, 42 and 160 fill their stacks with exactly 6, 6 and 10 and are fitted too,
    // while 13 and 161 in the next test are not.
    for (Case c : {Case{1, 1}, Case{5, 1}, Case{11, 1}, Case{12, 2}, Case{17, 2}, Case{42, 7}, Case{50, 16},
                   Case{120, 16}, Case{160, 16}, Case{1500, 16}}) {
        SCOPED_TRACE(c.playable);
        // Without this, a log line from an earlier case would satisfy the check for this one.
        logs.clear();
        // Seeding by the count makes each case repeat the same way whatever ran before it.
        engine::Random::InitState(static_cast<uint64_t>(c.playable));
        Build(3, c.playable, 0.05f);
        EXPECT_TRUE(Logged("BAD SetRandomListEntityForSpawn"));
        EXPECT_TRUE(plan.sizesFitted);
        EXPECT_EQ(plan.StackCount(), c.stacks);
        EXPECT_EQ(Sum(), c.playable);
        ExpectWellFormed(c.playable);
    }
}

TEST_F(SpawnPlanTest, GrowthReachesCountsInsideTheLimits)
{
    for (int playable : {13, 161, 900}) {
        SCOPED_TRACE(playable);
        logs.clear();
        engine::Random::InitState(5);
        Build(0, playable);
        EXPECT_FALSE(plan.sizesFitted);
        EXPECT_EQ(Sum(), playable);
        ExpectWellFormed(playable);
    }
}

TEST_F(SpawnPlanTest, DenseNotesNeverLetThePauseEatTheStack)
{
    engine::Random::InitState(9);
    Build(0, 300, 0.01f);
    // At 0.01 s a pause of 0.6 s would take about sixty notes, more than a short stack holds. The
    // limit leaves room for a bottom and a top: a stack of 10 has at most 8 empty notes.
    for (int s = 0; s < plan.StackCount(); ++s)
        EXPECT_LE(plan.listSizeNoneSandwichs[static_cast<size_t>(s)],
                  plan.listSizeSandwichs[static_cast<size_t>(s)] - 2);
    ExpectWellFormed(300);
}

TEST_F(SpawnPlanTest, CursorFollowsTheStacksAndNeverStepsBeforeTheFirst)
{
    // These sizes cover notes 0 to 2, 3 to 6 and 7 to 8; they are set by hand because the cursor
    // needs no built plan.
    plan.listSizeSandwichs = {3, 4, 2};
    struct Case {
        int processed, stack, factor;
    };
    // Six processed notes are 3 past the first stack, so stack 1, factor 3. A full stack moves on
    // at once, as 3 gives stack 1, factor 0. With all 9 done the cursor stays on the last stack at
    // factor 0, and a negative count gives the very start.
    for (Case c : {Case{0, 0, 0}, Case{2, 0, 2}, Case{3, 1, 0}, Case{6, 1, 3}, Case{7, 2, 0}, Case{8, 2, 1},
                   Case{9, 2, 0}, Case{-4, 0, 0}}) {
        auto cur = plan.CursorAfter(c.processed);
        EXPECT_EQ(cur.stack, c.stack) << c.processed;
        EXPECT_EQ(cur.factor, c.factor) << c.processed;
    }
}

} // namespace
