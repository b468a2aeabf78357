#include "StackFixture.h"
#include "engine/tween/Tweens.h"
#include "game/play/RotateController.h"
#include "tests/support/Tolerances.h"

using engine::Vector3;

namespace {

class TowerTest : public StackFixture { };

TEST_F(TowerTest, SwayLimitGrowsUpTheStackAndVanishesDeepBelowTheTop)
{
    struct Case {
        int n, index;
        float limit;
    } cases[] = {
        {5, 1, 6.455f}, {14, 14, 24.152f}, {15, 1, 9.129f},   {15, 15, 25.820f},
        {20, 4, 0.f},   {20, 5, 6.455f},   {20, 20, 25.820f},
    };
    for (const Case& c : cases) {
        tower->countFoodInTower = c.n;
        EXPECT_NEAR(tower->GetWiggleXforIndex(c.index), c.limit, zs_test::kFloatLarge) << c.n << "/" << c.index;
    }
}

TEST_F(TowerTest, FollowSpeedStartsAtFiftyAndNeverDropsBelowTwenty)
{
    struct Case {
        int n, index;
        float speed;
    } cases[] = {
        {5, 1, 50.f}, {5, 5, 42.817f}, {14, 14, 20.f}, {20, 6, 50.f}, {20, 7, 48.305f}, {20, 20, 20.f},
    };
    for (const Case& c : cases) {
        tower->countFoodInTower = c.n;
        EXPECT_NEAR(tower->GetConnectSpeedEntityForIndex(c.index), c.speed, zs_test::kFloatLarge)
            << c.n << "/" << c.index;
    }
}

TEST_F(TowerTest, RunStartBringsThePlateToItsPlaceAndEnablesIt)
{
    Plate* p = plate();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->enabled());
    StartRun();
    EXPECT_EQ(p->gameObject()->name(), "Plate");
    EXPECT_EQ(p->transform()->parent(), table->parentForEntity);
    EXPECT_TRUE(p->enabled());
    EXPECT_EQ(p->transform()->localPosition(), GP::defaultPosV3Plate);
    EXPECT_EQ(tower->GetLastEntityOnTower(), p);
    EXPECT_EQ(tower->GetCountEntityOnTower(), 0);
}

TEST_F(TowerTest, PlateFollowsTheFingerAndSinksWithTheStack)
{
    helper->currentFoodInfoInTypeTheme = Theme(9);
    StartRun();
    plate()->SetNewPositionPlate({30.f, 500.f, 0.f});
    Frames(1);
    EXPECT_FLOAT_EQ(plate()->transform()->position().x, 30.f); // at once, only x
    EXPECT_FLOAT_EQ(plate()->transform()->position().y, GP::defaultPosV3Plate.y);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Catch()->iOnTower);
    EXPECT_FLOAT_EQ(plate()->downDeltaY, -8.f); // 9 / 2 = 4 per piece after the first
    Frames(60);
    EXPECT_FLOAT_EQ(plate()->currentDownDeltaY, -8.f);
    EXPECT_FLOAT_EQ(plate()->transform()->position().y, GP::defaultPosV3Plate.y - 8.f);
    plate()->ClearPlate();
    Frames(3); // rises four times faster than it sinks: 120 per second
    EXPECT_FLOAT_EQ(plate()->currentDownDeltaY, -2.f);
}

TEST_F(TowerTest, CatchGrowsThePlateCollidersOverTheStack)
{
    StartRun();
    Vector3 defaultScale = plate()->defaultScale;
    Catch();
    Catch();
    engine::Transform* box = plate()->boxCollider->transform();
    EXPECT_EQ(box->localScale(), (Vector3{defaultScale.x * 0.7f, 20.f, defaultScale.z * 0.7f}));
    // Half the stack's height up from the plate, then put back into the plate's depth.
    EXPECT_NEAR(box->position().z, plate()->transform()->position().z, zs_test::kFloatLarge);
    Vector3 capAt = box->position() + Vector3::up() * 12.f;
    Vector3 cap = plate()->inclinedCollider->position();
    EXPECT_NEAR(cap.x, capAt.x, zs_test::kFloatLarge);
    EXPECT_NEAR(cap.y, capAt.y, zs_test::kFloatLarge);
}

TEST_F(TowerTest, StackTrailsThePlateWithinItsSwayLimits)
{
    StartRun();
    std::vector<Food*> stack;
    for (int i = 0; i < 4; ++i) stack.push_back(Catch());
    Frames(120);
    plate()->SetNewPositionPlate({60.f, 0.f, 0.f});
    Frames(1);
    for (Food* f : stack) {
        float lag = std::fabs(f->transform()->position().x - f->needPosition.x);
        EXPECT_LE(lag, f->maxDeltaWiggle + zs_test::kFloatLarge) << f->indexInTower;
    }
    EXPECT_GT(std::fabs(stack.back()->transform()->position().x - stack.back()->needPosition.x), 1.f); // the top lags
    Frames(240);
    for (Food* f : stack) EXPECT_NEAR(f->transform()->position().x, f->needPosition.x, zs_test::kPieceSettled);

    // A move smaller than the zero tolerance does not re-place the stack.
    Vector3 before = stack[0]->needPosition;
    plate()->SetNewPositionPlate({60.f + 1e-7f, 0.f, 0.f});
    Frames(1);
    EXPECT_EQ(stack[0]->needPosition, before);
}

TEST_F(TowerTest, PiecesDeepBelowTheTopSnapToTheirPlace)
{
    StartRun();
    std::vector<Food*> stack;
    for (int i = 0; i < 18; ++i) stack.push_back(Catch());
    plate()->SetNewPositionPlate({40.f, 0.f, 0.f});
    Frames(1);
    // 18 - index > 15 only for index 1 and 2.
    for (int i : {0, 1})
        EXPECT_FLOAT_EQ(stack[static_cast<size_t>(i)]->transform()->position().x,
                        stack[static_cast<size_t>(i)]->needPosition.x);
    EXPECT_GT(std::fabs(stack[5]->transform()->position().x - stack[5]->needPosition.x), 0.5f);
}

TEST_F(TowerTest, FinishedSandwichLeavesForTheNextFreeTablePlate)
{
    StartRun();
    StartCoroutineOnTable(3);
    std::vector<Food*> stack;
    for (int i = 0; i < 5; ++i) stack.push_back(Catch());
    engine::Transform* free = table->listPlates[0]->transform();
    tower->MoveSandwichToTable(6);

    EXPECT_EQ(tower->GetCountEntityOnTower(), 0);
    EXPECT_EQ(tower->countFoodInTower, 5); // kept for the tolerance choice
    EXPECT_EQ(plate()->upFood.get(), nullptr);
    EXPECT_EQ(plate()->countEntityOnPlate, 0);
    EXPECT_EQ(plate()->boxCollider->transform()->localScale(), plate()->defaultScale);
    auto* eat = free->gameObject()->GetComponent<EatFood>();
    ASSERT_NE(eat, nullptr);
    EXPECT_EQ(eat->needFood, 6);
    EXPECT_EQ(eat->currentFood, 5);
    EXPECT_EQ(eat->food.get(), stack.front()->transform());
    EXPECT_EQ(eat->lastFood.get(), stack.back()->transform());
    EXPECT_EQ(stack.front()->transform()->parent(), free);
    for (Food* f : stack) EXPECT_FALSE(f->GetComponent<RotateController>()->enabled()); // no more tilt
    for (size_t i = 1; i < stack.size(); ++i) {
        EXPECT_EQ(stack[i]->transform()->parent(), stack.front()->transform());
        EXPECT_FALSE(stack[i]->underFood);
        EXPECT_TRUE(stack[i]->iOnTower);
    }
    EXPECT_EQ(Shown("GOOD"), 1); // 5 of 6: no praise word
    EXPECT_TRUE(score->listUseText.empty());
    EXPECT_EQ(table->listEatFood.size(), 1u);

    // A pause holds the flight; at its end the plate is put away while the song plays.
    game->SetPauseOnGame(true, true);
    Vector3 held = stack.front()->transform()->position();
    Frames(60);
    EXPECT_EQ(stack.front()->transform()->position(), held);
    game->SetPauseOnGame(false, true);
    Frames(200);
    EXPECT_FALSE(free->gameObject()->activeSelf());
    EXPECT_NEAR(stack.front()->transform()->localPosition().y, GP::heightPlate, zs_test::kFloatLarge);

    // The next sandwich takes the next plate; the stack starts anew.
    Food* next = Catch();
    EXPECT_EQ(next->indexInTower, 1);
    tower->MoveSandwichToTable(1);
    EXPECT_NE(table->listPlates[1]->GetComponent<EatFood>(), nullptr);
}

// A piece taken out of the play (the food in the air at a continue, at a hard stop) is gone at
// once. Meeting the stack in the frame it goes, it would leave an empty place in the stack,
// and the finished sandwich would lose the pieces above it on the way to the table.
TEST_F(TowerTest, APieceTakenAwayNeverJoinsTheStackInTheFrameItGoes)
{
    StartRun();
    StartCoroutineOnTable(2);
    Catch();
    float top = tower->GetLastEntityOnTower()->transform()->position().y;
    Food* gone = Drop(AllTypeEntity::sndwCheese, {plate()->transform()->position().x, top + 4.f, 0.f}, 300.f);
    gone->ReturnToPool(); // meets the stack in this very frame
    Frames(2);
    EXPECT_EQ(tower->GetCountEntityOnTower(), 1);
    Catch();
    tower->MoveSandwichToTable(2);
    EXPECT_FALSE(Logged("baseEntity == null"));
    auto* eat = table->listPlates[0]->GetComponent<EatFood>();
    ASSERT_NE(eat, nullptr);
    EXPECT_EQ(eat->currentFood, 2);
}

TEST_F(TowerTest, SandwichWithoutAFreePlateStaysOnTheStack)
{
    StartRun();
    StartCoroutineOnTable(1);
    Catch();
    Catch();
    tower->MoveSandwichToTable(2);
    Catch();
    tower->MoveSandwichToTable(1); // the only plate is taken
    EXPECT_EQ(tower->GetCountEntityOnTower(), 1);
    EXPECT_EQ(table->listEatFood.size(), 1u);
    Catch();
    EXPECT_EQ(tower->GetCountEntityOnTower(), 2); // later pieces keep stacking on it
}

TEST_F(TowerTest, LastPlateGoesOntoTheTableEvenWithAnEmptyTower)
{
    StartRun();
    StartCoroutineOnTable(2);
    Plate* p = plate();
    tower->MoveLastPlateToTable(0);
    EXPECT_FALSE(p->enabled());
    engine::Transform* spot = table->listPlates[0]->transform();
    EXPECT_EQ(p->transform()->parent(), spot);
    EXPECT_FALSE(table->listPlates[0]->view->gameObject()->activeSelf()); // the tower plate takes its place
    auto* eat = spot->gameObject()->GetComponent<EatFood>();
    ASSERT_NE(eat, nullptr);
    EXPECT_TRUE(eat->iTaked); // nothing on it
    Frames(60);
    EXPECT_EQ(p->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(results, 0);
    Frames(40); // nothing was delivered: the eating is over without a tap
    EXPECT_EQ(results, 1);
}

TEST_F(TowerTest, LastPlateWithoutAFreeTablePlateUsesTheLastOne)
{
    StartRun();
    StartCoroutineOnTable(1);
    Catch();
    tower->MoveSandwichToTable(1);
    Catch();
    Catch();
    tower->MoveLastPlateToTable(4);
    EXPECT_TRUE(Logged("emptyPosOnTable == null "));
    engine::Transform* last = table->listPlates.back()->transform();
    auto eats = last->gameObject()->GetComponents<EatFood>();
    ASSERT_EQ(eats.size(), 2u);
    EXPECT_EQ(eats[1]->currentFood, 2);
    EXPECT_EQ(plate()->transform()->parent(), last);
}

TEST_F(TowerTest, ResetsDestroyTheStackAndThePlate)
{
    StartRun();
    engine::Ref<engine::GameObject> piece = Catch()->gameObject();
    engine::Ref<engine::GameObject> p = plate()->gameObject();
    tower->Resets();
    Frames(1);
    EXPECT_FALSE(piece);
    EXPECT_FALSE(p);
    EXPECT_EQ(tower->countFoodInTower, 0);
    EXPECT_FALSE(tower->plate);
    table->Resets();
    table->GenerationStartingPlate(false);
    EXPECT_TRUE(tower->plate); // the next run's plate comes from the new pile
}

} // namespace
