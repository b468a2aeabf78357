/*
 * Checks pooling at three levels. DPPoolSceneObject keeps the copies of one template, handing out
 * kept ones before building more. The static DPPool facade finds or makes the pool for a template
 * and records in Links which pool each copy came from, so that a despawn finds its way back.
 * DPPoolClass does the same for plain objects held by unique_ptr. Links is static, so the
 * ObjectPool fixture empties it after each test.
 */
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "game/core/DPPool.h"
#include "game/core/DPPoolClass.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Tolerances.h"

using namespace engine;

namespace {
// Awake runs once in a component's life, so a count still at 1 after a second spawn proves that
// the copy was reused.
struct Marker : MonoBehaviour {
    int awakes = 0;
    void Awake() override { ++awakes; }
};

Prefab MakeTemplate(const std::string& name)
{
    return Prefab{name, [](GameObject& root) {
                      root.AddComponent<Marker>();
                      root.AddComponent<DPPoolPoolable>();
                  }};
}

class ObjectPool : public EngineFixture {
protected:
    void TearDown() override
    {
        DPPool::Links.clear();
        EngineFixture::TearDown();
    }
    // Settings are filled by position: template, copies made in advance, capacity, whether to
    // recycle when full, whether to survive scene changes, and whether to number the names. A
    // capacity of 0 sets no limit.
    DPPoolSceneObject* MakePool(DPPoolSceneObject::Settings s)
    {
        return GameObject::Create("pool")->AddComponent<DPPoolSceneObject>(std::move(s));
    }
    GameObject* Spawn(DPPoolSceneObject* pool) { return pool->Spawn({}, Quaternion::identity()); }
    Prefab card = MakeTemplate("Card");
};
} // namespace

TEST_F(ObjectPool, CapacityRefusesOrRecyclesTheOldestCopy)
{
    struct Case {
        bool recycle;
        bool fourthIsFirst;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        // With a capacity of 3 the fourth spawn either gives null or hands out the oldest copy
        // again; the total stays at 3 both ways.
        auto* pool = MakePool({card, 0, 3, c.recycle});
        GameObject* first = Spawn(pool);
        Spawn(pool);
        Spawn(pool);
        GameObject* fourth = Spawn(pool);
        EXPECT_EQ(fourth == first, c.fourthIsFirst) << "recycle " << c.recycle;
        EXPECT_EQ(fourth == nullptr, !c.recycle);
        EXPECT_EQ(pool->Total(), 3);
        if (c.recycle) {
            // The recycled copy moves to the end of the spawned list: first, second, third becomes
            // second, third, first.
            EXPECT_EQ(pool->GetSpawned(2), first);
        }
    }
}

TEST_F(ObjectPool, LastKeptCopyIsHandedOutFirstUnderTheGivenParent)
{
    auto* pool = MakePool({card});
    auto* parent = GameObject::Create("parent")->transform();
    // The parent is moved off the origin so that local and world placement differ: the spawn
    // position is local, so x = 1 under a parent at 100 gives a world x of 101.
    parent->SetPosition({100.f, 0.f, 0.f});
    GameObject* a = Spawn(pool);
    GameObject* b = Spawn(pool);
    pool->Despawn(a);
    // Despawned after a, so b must be the one the next spawn returns.
    pool->Despawn(b);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->transform()->parent(), pool->transform());
    EXPECT_EQ(pool->Despawned(), 2);

    GameObject* again = pool->Spawn({1.f, 2.f, 3.f}, Quaternion::Euler(0.f, 90.f, 0.f), parent);
    EXPECT_EQ(again, b);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->parent(), parent);
    EXPECT_NEAR(again->transform()->localPosition().x, 1.f, zs_test::kFloatAfterSteps);
    EXPECT_NEAR(again->transform()->position().x, 101.f, zs_test::kFloatAfterSteps);
    EXPECT_NEAR(again->transform()->localEulerAngles().y, 90.f, zs_test::kFloatLarge);
    EXPECT_EQ(again->GetComponent<Marker>()->awakes, 1); // reused, not rebuilt
}

TEST_F(ObjectPool, DespawnTwiceOrOfAStrangerChangesNothing)
{
    auto* pool = MakePool({card});
    GameObject* a = Spawn(pool);
    Spawn(pool);
    pool->Despawn(a);
    // If the second despawn stored the copy again, the pool could later give the same object to
    // two users. The counts of one spawned and one kept show that it did not.
    pool->Despawn(a);
    auto* stranger = GameObject::Create("stranger");
    pool->Despawn(stranger);
    pool->Despawn(nullptr);
    EXPECT_EQ(pool->Spawned(), 1);
    EXPECT_EQ(pool->Despawned(), 1);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(stranger->transform()->parent(), nullptr);
}

TEST_F(ObjectPool, StampAndPreloadNameCopiesInTheOrderMade)
{
    auto* plain = MakePool({card});
    EXPECT_EQ(Spawn(plain)->name(), "Card");

    // Makes two copies in advance, "Arrow 0" and "Arrow 1", both inactive under the pool. The two
    // spawns take them from the newest down, and the third builds a new one whose number continues
    // at 2.
    auto* pool = MakePool({MakeTemplate("Arrow"), 2, 0, false, false, true});
    EXPECT_EQ(pool->Despawned(), 2);
    EXPECT_FALSE(pool->GetDespawned(0)->activeSelf());
    EXPECT_EQ(pool->GetDespawned(0)->transform()->parent(), pool->transform());
    Spawn(pool);
    Spawn(pool);
    GameObject* third = Spawn(pool);
    EXPECT_EQ(pool->GetSpawned(0)->name(), "Arrow 1"); // the last kept goes first
    EXPECT_EQ(pool->GetSpawned(1)->name(), "Arrow 0");
    EXPECT_EQ(third->name(), "Arrow 2");
    // Three copies are out, at indices 0 to 2. An index past the end or below zero gives null.
    EXPECT_EQ(pool->GetSpawned(3), nullptr);
    EXPECT_EQ(pool->GetDespawned(-1), nullptr);
}

TEST_F(ObjectPool, DestroyedCopiesAreDroppedNotHandedOut)
{
    // The capacity of 2 is used up by one kept and one spawned copy, and both are then destroyed
    // behind the pool's back. The next spawn must not count or return them, so it builds a new
    // copy and the total becomes 1.
    auto* pool = MakePool({card, 0, 2, true});
    GameObject* kept = Spawn(pool);
    GameObject* gone = Spawn(pool);
    pool->Despawn(kept);
    Object::DestroyImmediate(kept);
    Object::DestroyImmediate(gone);
    GameObject* fresh = Spawn(pool);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(pool->Total(), 1);
}

TEST_F(ObjectPool, PoolsRegisterWhileEnabledAndPersistIfAsked)
{
    // Both pools serve the same template, and the one registered later is found first. Disabling
    // it takes it off the register, and the older pool answers again.
    auto* older = MakePool({card});
    auto* newer = MakePool({card, 0, 0, false, true});
    EXPECT_EQ(newer->gameObject()->scene(), SceneManager::persistentScene());
    EXPECT_EQ(DPPoolSceneObject::FindPoolByTemplate(card), newer);
    GameObject* copy = Spawn(older);
    // The search by copy asks which pool holds the object, so it finds the older pool although the
    // newer one wins for the template.
    EXPECT_EQ(DPPoolSceneObject::FindPoolByClone(copy), older);
    newer->SetEnabled(false);
    EXPECT_EQ(DPPoolSceneObject::FindPoolByTemplate(card), older);
    EXPECT_EQ(DPPoolSceneObject::FindPoolByTemplate(MakeTemplate("Other")), nullptr);
}

TEST_F(ObjectPool, FacadeMakesOnePoolPerTemplateAndReusesIt)
{
    GameObject* a = DPPool::Spawn(card);
    // The typed form returns the component on the copy instead of the object. The template already
    // has a pool, so no second one is made.
    Marker* b = DPPool::Spawn<Marker>(card, {5.f, 0.f, 0.f});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    std::vector<DPPoolSceneObject*> pools = FindObjectsOfType<DPPoolSceneObject>(true);
    ASSERT_EQ(pools.size(), 1u);
    EXPECT_EQ(pools[0]->name(), "Pool (Card)");
    EXPECT_EQ(DPPool::Links.size(), 2u);

    DPPool::Despawn(b);
    EXPECT_EQ(DPPool::Links.size(), 1u);
    EXPECT_EQ(DPPool::Spawn(card), b->gameObject());
    // Returns both copies to their pool and removes their links; the copies are kept for reuse,
    // not destroyed.
    DPPool::DespawnAll();
    EXPECT_TRUE(DPPool::Links.empty());
    EXPECT_EQ(pools[0]->Spawned(), 0);
    EXPECT_EQ(pools[0]->Despawned(), 2);
}

TEST_F(ObjectPool, FacadeReportsMissingThingsAndDestroysStrangers)
{
    EXPECT_EQ(DPPool::Spawn(Prefab{"Ghost", nullptr}), nullptr);
    EXPECT_EQ(DPPool::Spawn<Marker>(Prefab{}), nullptr);
    EXPECT_TRUE(Logged("tried to spawn a missing template"));
    DPPool::Despawn(static_cast<GameObject*>(nullptr));
    EXPECT_TRUE(Logged("tried to despawn a missing scene object"));

    Ref<GameObject> stranger = GameObject::Create("stranger");
    // Neither a link nor a pool knows this object, so it is destroyed. That is checked a frame
    // later, through a Ref that turns false.
    DPPool::Despawn(stranger.get());
    Frames(1);
    EXPECT_FALSE(stranger);

    // A copy handed out by a pool directly is still found without a link.
    auto* pool = MakePool({card});
    GameObject* copy = Spawn(pool);
    DPPool::Despawn(copy);
    EXPECT_EQ(pool->Despawned(), 1);
}

TEST_F(ObjectPool, FacadeRecyclingKeepsOneLinkPerCopy)
{
    // A pool placed by hand is picked up by the facade. At capacity 1 the second spawn returns the
    // same copy, so its link must replace the old one instead of adding another.
    auto* pool = MakePool({card, 0, 1, true});
    GameObject* first = DPPool::Spawn(card);
    EXPECT_EQ(DPPool::Spawn(card), first);
    EXPECT_EQ(DPPool::Links.size(), 1u);
    EXPECT_EQ(DPPool::Links.begin()->second.get(), pool);
}

TEST(ObjectPoolClass, KeepsPlainObjectsLastInFirstOut)
{
    using Pool = DPPoolClass<std::string>;
    // The cache is static for each stored type, so the test relies on finding it empty and leaves
    // it empty at its end.
    EXPECT_EQ(Pool::Spawn(), nullptr);
    Pool::Despawn(nullptr);
    Pool::Despawn(std::make_unique<std::string>("a"));
    std::vector<std::string> told;
    Pool::Despawn(std::make_unique<std::string>("b"), [&](std::string& s) { told.push_back("out " + s); });
    Pool::Despawn(std::make_unique<std::string>("c"));

    // The cache holds a, b, c. Both b and c match, and b comes out, so a search by condition
    // starts at the oldest entry, while a plain Spawn takes the newest.
    auto byMatch = Pool::Spawn([](const std::string& s) { return s != "a"; });
    EXPECT_EQ(*byMatch, "b");
    // A failed search gives null and leaves the cache as it was; c and a are still there for the
    // spawns below.
    EXPECT_EQ(Pool::Spawn([](const std::string& s) { return s == "zz"; }), nullptr);
    auto last = Pool::Spawn([&](std::string& s) { told.push_back("in " + s); });
    EXPECT_EQ(*last, "c");
    auto both =
        Pool::Spawn([](const std::string&) { return true; }, [&](std::string& s) { told.push_back("in " + s); });
    EXPECT_EQ(*both, "a");
    EXPECT_TRUE(Pool::cache.empty());
    EXPECT_EQ(told, (std::vector<std::string>{"out b", "in c", "in a"}));
}
