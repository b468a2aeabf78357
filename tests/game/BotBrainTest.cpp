#include "game/bot/BotBrain.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A dodge ends exactly the fork's danger distance away, worked out in floats.
constexpr float kDodgeRounding = 0.01f;
BotView View(std::vector<BotPiece> falling, float plateX = 0.f, float topX = 0.f)
{
    BotView v;
    v.plateX = plateX;
    v.stackTopX = topX;
    v.stackTopY = -200.f;
    v.minX = -70.f;
    v.maxX = 70.f;
    v.falling = std::move(falling);
    return v;
}
constexpr auto kFood = AllTypeEntity::sndwBread;
constexpr auto kFork = AllTypeEntity::fork;
} // namespace

TEST(BotBrainTest, AimsTheStackTopUnderTheSoonestPiece)
{
    struct Case {
        const char* name;
        BotView view;
        float expected;
    };
    const Case cases[] = {
        {"soonest of two", View({{kFood, 40.f, -100.f, 200.f}, {kFood, -30.f, 0.f, 200.f}}), 40.f},
        {"sway shifts the plate", View({{kFood, 40.f, -100.f, 200.f}}, 0.f, 10.f), 30.f},
        {"too far away: stay", View({{kFood, 40.f, 400.f, 200.f}}, 5.f, 5.f), 5.f},
        {"clamped to the play width", View({{kFood, 95.f, -100.f, 200.f}}), 70.f},
    };
    for (const auto& c : cases) {
        BotBrain brain(1.f, 1);
        auto x = brain.Decide(c.view, 1.f / 60.f);
        ASSERT_TRUE(x.has_value()) << c.name;
        EXPECT_FLOAT_EQ(*x, c.expected) << c.name;
    }
}

TEST(BotBrainTest, StepsAsideFromAForkComingDownOnTheStack)
{
    BotBrain brain(1.f, 1);
    auto x = brain.Decide(View({{kFood, 0.f, -100.f, 200.f}, {kFork, 10.f, -150.f, 300.f}}), 1.f / 60.f);
    ASSERT_TRUE(x.has_value());
    EXPECT_GE(std::fabs(*x - 10.f), BotBrain::forkDanger - kDodgeRounding);
}

// A fork 0.7 s above the stack waits at 60 frames a second; in a window whose frames come a
// third of a second apart the next move would reach the plate too late, so it goes now.
TEST(BotBrainTest, LongFramesDodgeAForkSooner)
{
    const BotView view = View({{kFork, 10.f, 10.f, 300.f}});
    EXPECT_FLOAT_EQ(*BotBrain(1.f, 1).Decide(view, 1.f / 60.f), 0.f);
    EXPECT_GE(std::fabs(*BotBrain(1.f, 1).Decide(view, 1.f / 3.f) - 10.f), BotBrain::forkDanger - kDodgeRounding);
}

// Told to, it puts the stack's top under the fork that comes down first, far away or not, and
// goes back to the food and its dodging once told to stop.
TEST(BotBrainTest, SeeksTheSoonestForkOnPurposeUntilToldToStop)
{
    BotBrain brain(1.f, 1);
    const BotView view =
        View({{kFood, 0.f, -100.f, 200.f}, {kFork, 10.f, -150.f, 300.f}, {kFork, -50.f, 600.f, 300.f}}, 0.f, 5.f);
    brain.SeekForks(true);
    auto x = brain.Decide(view, 1.f / 60.f);
    ASSERT_TRUE(x.has_value());
    EXPECT_FLOAT_EQ(*x, 5.f); // the near fork at 10, less the sway of 5
    EXPECT_FLOAT_EQ(*brain.Decide(View({{kFork, -50.f, 600.f, 300.f}}), 1.f / 60.f), -50.f);
    brain.SeekForks(false);
    x = brain.Decide(view, 1.f / 60.f);
    ASSERT_TRUE(x.has_value());
    EXPECT_GE(std::fabs(*x + 5.f - 10.f), BotBrain::forkDanger - kDodgeRounding);
}

TEST(BotBrainTest, LowSkillReactsLaterAndTheSameSeedPlaysTheSame)
{
    BotBrain slow(0.f, 3), again(0.f, 3);
    auto view = View({{kFood, 40.f, -100.f, 200.f}});
    int waited = 0;
    std::optional<float> a, b;
    while (!(a = slow.Decide(view, 1.f / 60.f))) ++waited;
    while (!(b = again.Decide(view, 1.f / 60.f))) { }
    EXPECT_GE(waited, 15);
    EXPECT_EQ(*a, *b);
}
