/*
 * Checks the table from the first pile to the eaten sandwiches: laying plates, paying for each
 * sandwich, the sweep that eats them, and the single result at the end. Most cases skip the tower
 * and put ready sandwiches straight on the table with the Sandwich helper. Waits are counted in
 * frames of a sixtieth of a second, chosen to fall just before and just after the expected moment.
 */
#include "StackFixture.h"
#include "tests/support/Tolerances.h"

using engine::Vector3;

namespace {

class TableTest : public StackFixture {
protected:
    // A delivered sandwich on a fresh plate at depth z.
    EatFood* Sandwich(int need, int current, float z)
    {
        engine::GameObject* plateGo = engine::GameObject::Create("eaten");
        plateGo->transform()->SetPosition({0.f, -300.f, z});
        auto* eat = plateGo->AddComponent<EatFood>();
        eat->needFood = need;
        eat->currentFood = current;
        // With no pieces, food and lastFood stay unset, which is how an empty plate looks.
        if (current > 0) {
            auto* bottom = engine::GameObject::Create("bottom", plateGo->transform());
            eat->food = bottom->transform();
            eat->lastFood = engine::GameObject::Create("top", bottom->transform())->transform();
            eat->lastFood->SetLocalPosition({0.f, 30.f, 0.f});
        }
        // Setup comes after the counts and pieces are filled in, and the table gets the sandwich
        // only when it is complete.
        eat->Setup();
        table->AddFoodOnTable(eat);
        return eat;
    }
};

TEST_F(TableTest, MoneyPerSandwichPaysTheBonusOnlyWhenComplete)
{
    // A full 6 of 6 pays its 6 pieces plus 10, so 16; 5 of 6 pays just 5, and 1 of 10 pays 1.
    struct Case {
        int need, current, money;
        bool bonus;
    } cases[] = {{6, 6, 16, true}, {6, 5, 5, false}, {10, 1, 1, false}};
    for (const Case& c : cases) {
        EatFood* eat = Sandwich(c.need, c.current, 0.f);
        EXPECT_EQ(eat->CalculationMoneyForThisSandwich(), c.money);
        eat->ShowMoney();
        EXPECT_EQ(eat->foolMoneyForSandwich, c.money);
        EXPECT_EQ(eat->haveBonus, c.bonus);
        MultiScore* shown = LastPopup();
        EXPECT_EQ(shown->text->text(), "+" + std::to_string(c.money));
        EXPECT_FLOAT_EQ(shown->transform()->position().z, eat->lastFood->position().z + 0.5f); // above the top piece
    }
    // The three sandwiches stay on the table together, so the total is their sum, 22.
    EXPECT_EQ(table->GetTotalMoney(), 16 + 5 + 1);
}

TEST_F(TableTest, StartingPileHandsItsTopPlateToTheTower)
{
    // The pile has four plates, numbered 0 to 3; number 3 has gone to the tower, so three are
    // left.
    ASSERT_EQ(table->listPlates.size(), 3u);
    ASSERT_TRUE(tower->plate);
    EXPECT_EQ(tower->plate->gameObject()->name(), "PlateTemplate(Clone)3");
    EXPECT_FALSE(tower->plate->enabled());
    for (size_t i = 0; i < table->listPlates.size(); ++i) {
        Plate* p = table->listPlates[i].get();
        EXPECT_EQ(p->gameObject()->name(), "PlateTemplate(Clone)" + std::to_string(i));
        EXPECT_EQ(p->transform()->parent(), table->parentForPlates);
        EXPECT_FALSE(p->enabled());
    }
    // Each plate of the first pile stands higher than the one before it.
    EXPECT_GT(table->listPlates[1]->transform()->position().y, table->listPlates[0]->transform()->position().y);
}

TEST_F(TableTest, OnePlateIsLaidPerPlannedSandwichUpToThePlaces)
{
    // More sandwiches than places on purpose: 16 are asked for and 6 fit.
    table->StartCoroutine(table->IEnumGenerationPlatesForSandwiches(16));
    Frames(10);
    EXPECT_EQ(table->listPlates.size(), 3u); // the pile stays until the plate move is over
    Frames(25);
    ASSERT_EQ(table->listPlates.size(), 6u); // six places on this table
    for (size_t i = 0; i < 6; ++i) {
        Vector3 at = table->listPlates[i]->transform()->position();
        Vector3 place = table->listPointOnTable[i]->position();
        EXPECT_NEAR(at.x, place.x, zs_test::kFloatLarge);
        EXPECT_NEAR(at.z, place.z, zs_test::kFloatLarge);
    }
    // Each call uses up one plate, so six calls empty the table and the one after them gets null.
    // Only the first call asks for its plate to be hidden.
    for (int i = 0; i < 6; ++i) EXPECT_NE(table->GetEmptyPlateOnTable(i == 0), nullptr);
    EXPECT_FALSE(table->listPlates[0]->view->gameObject()->activeSelf()); // asked with hiding
    EXPECT_TRUE(table->listPlates[1]->view->gameObject()->activeSelf());
    EXPECT_EQ(table->GetEmptyPlateOnTable(false), nullptr);
}

TEST_F(TableTest, SweepEatsOneSandwichPerFrameAndTheResultComesOnce)
{
    EatFood* a = Sandwich(6, 6, -50.f);
    EatFood* b = Sandwich(6, 5, -40.f); // both already behind the sweep line
    // Already counted as taken, so it does not use up a frame of the sweep.
    EatFood* empty = Sandwich(6, 0, -30.f);
    EXPECT_TRUE(empty->iTaked);
    table->HideAll();
    // The first sandwich goes within the HideAll call itself, the second one frame later.
    EXPECT_TRUE(a->iTaked);
    EXPECT_FALSE(b->iTaked);
    Frames(1);
    EXPECT_TRUE(b->iTaked);
    EXPECT_EQ(results, 0);
    // Together 1.76 s, about 106 frames: 101 have run after this wait and 111 after the next.
    Frames(100); // the eating takes 0.51 s, the result waits 1.25 s more
    EXPECT_EQ(results, 0);
    Frames(10);
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(table->haveFinal);
    EXPECT_EQ(table->GetTotalMoney(), 16 + 5);
    EXPECT_EQ(a->food->localScale(), Vector3::zero());
    // Asking again after the end must not report a second result.
    table->CheckFood();
    Frames(100);
    EXPECT_EQ(results, 1);
}

TEST_F(TableTest, SweepReachesFartherPlatesLater)
{
    EatFood* near = Sandwich(6, 6, 0.f);
    EatFood* far = Sandwich(6, 6, 600.f);
    table->HideAll();
    Frames(5);
    EXPECT_TRUE(near->iTaked);
    EXPECT_FALSE(far->iTaked);
    // With the 5 frames above about 3.08 s, or 617 units of sweep, just more than the 600 between
    // the two plates.
    Frames(180); // 200 units per second
    EXPECT_TRUE(far->iTaked);
}

TEST_F(TableTest, EmptyRunFinishesTheEatingWithoutATap)
{
    EatFood* eat = Sandwich(6, 0, 0.f);
    // An empty plate arrives already taken; the mark is removed so that the check has to set it
    // again.
    eat->iTaked = false;
    table->CheckForEmptyFoodOnTable();
    EXPECT_TRUE(eat->iTaked);
    // Nothing is eaten here, so only the 1.25 s wait counts, 75 frames: 70 are too few and 80 are
    // enough.
    Frames(70);
    EXPECT_EQ(results, 0);
    Frames(10);
    EXPECT_EQ(results, 1);
}

TEST_F(TableTest, DeliveredSandwichesAreSetStraightOnTheirPlates)
{
    EatFood* first = Sandwich(6, 6, 0.f);
    EatFood* last = Sandwich(6, 3, 0.f);
    first->food->SetLocalPosition({5.f, 40.f, 1.f}); // a flight cut short
    last->food->SetLocalPosition({5.f, 40.f, 1.f});
    table->CheckForEmptyFoodOnTable();
    // Every sandwich but the last in the list is put upright at plate height, dropping the
    // sideways offset of 5 and 1.
    EXPECT_EQ(first->food->localPosition(), (Vector3{0.f, GP::heightPlate, 0.f}));
    EXPECT_EQ(last->food->localPosition(), (Vector3{5.f, 40.f, 1.f})); // the tower plate's own move places it
    EXPECT_FALSE(first->iTaked);
}

TEST_F(TableTest, TreesFollowTheTheme)
{
    auto* sndw = engine::GameObject::Create("sndw");
    auto* sushi = engine::GameObject::Create("sushi");
    auto* fruit = engine::GameObject::Create("fruit");
    table->treeSNDW = sndw;
    table->treeSUSHI = sushi;
    table->treeFRUIT = fruit;
    struct Case {
        TypeTheme theme;
        bool s, u, f;
    } cases[] = {{TypeTheme::SUSHI, false, true, false},
                 {TypeTheme::FRUIT, false, false, true},
                 {TypeTheme::BURGER, false, false, false},
                 {TypeTheme::SNDW, true, false, false},
                 {static_cast<TypeTheme>(7), true, false, false}}; // unknown: unchanged
    // The cases share the three trees and depend on their order: the unknown theme expects what
    // SNDW left behind.
    for (const Case& c : cases) {
        table->SetTreeByTheme(c.theme);
        EXPECT_EQ(sndw->activeSelf(), c.s);
        EXPECT_EQ(sushi->activeSelf(), c.u);
        EXPECT_EQ(fruit->activeSelf(), c.f);
    }
}

TEST_F(TableTest, ResetsEmptyTheTable)
{
    EatFood* eat = Sandwich(6, 6, 0.f);
    // Turns false once the object is destroyed, so the test can ask about it without touching the
    // dead sandwich.
    engine::Ref<engine::GameObject> go = eat->gameObject();
    // Set away from their starting values, so the checks below show that Resets puts them back.
    table->haveFinal = true;
    table->emptyIndex = 2;
    table->Resets();
    // The destroyed plate is gone only after a frame has passed.
    Frames(1);
    EXPECT_FALSE(go);
    EXPECT_TRUE(table->listPlates.empty());
    EXPECT_TRUE(table->listEatFood.empty());
    EXPECT_FALSE(table->haveFinal);
    EXPECT_EQ(table->emptyIndex, 0);
}

} // namespace
