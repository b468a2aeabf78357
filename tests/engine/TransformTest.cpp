/*
 * Checks the arithmetic and the parent links of transforms: Euler order, world values derived
 * through a parent, reparenting with world or local values kept, and sibling order. Each test
 * builds a small hierarchy, changes it and compares the results with values worked out by hand. It
 * also checks that a loop of parents is refused and that an object's activity follows its new
 * parent.
 */
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Tolerances.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float eps = zs_test::kFloatAfterSteps)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
using TransformTest = EngineFixture;
} // namespace

TEST_F(TransformTest, EulerRoundTripsInZxyOrder)
{
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {350, 100, 200}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.eulerAngles());
        // The rotations are compared by the angle between them, not by their Euler numbers, since
        // several triples describe one rotation: 350 and -10 degrees are the same turn.
        EXPECT_LT(Quaternion::Angle(q, back), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
    // Z is applied first, then X, then Y.
    Quaternion q = Quaternion::Euler(90, 0, 90);
    // Z turns (1, 0, 0) into (0, 1, 0), and X turns that into (0, 0, 1). With X first, right would
    // be left alone and end at (0, 1, 0).
    ExpectNear(q * Vector3::right(), Vector3{0, 0, 1});
}

TEST_F(TransformTest, ChildWorldValuesFollowParent)
{
    auto* p = GameObject::Create("p");
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetEulerAngles({0, 0, 90});
    p->transform()->SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("c", p->transform());
    c->transform()->SetLocalPosition({1, 0, 0});
    // Scale, turn, then move: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
    ExpectNear(c->transform()->position(), {10, 2, 0});
    ExpectNear(c->transform()->lossyScale(), {2, 2, 2});
    ExpectNear(c->transform()->up(), {-1, 0, 0});
    c->transform()->SetPosition({0, 0, 0});
    // The same steps undone: minus the parent's position gives (-10, 0, 0), turned back (0, 10,
    // 0), and halved (0, 5, 0).
    ExpectNear(c->transform()->localPosition(), {0, 5, 0});
    ExpectNear(p->transform()->InverseTransformPoint(p->transform()->TransformPoint({3, 4, 5})), {3, 4, 5});
}

TEST_F(TransformTest, SetParentKeepsOrDropsWorldValues)
{
    auto* p = GameObject::Create("p");
    p->transform()->SetPosition({5, 5, 0});
    p->transform()->SetLocalScale({2, 1, 1});
    auto* a = GameObject::Create("a");
    a->transform()->SetPosition({1, 1, 0});
    // Keeping the world values means new locals: under a parent twice as wide, the local x scale
    // has to become 0.5.
    a->transform()->SetParent(p->transform(), true);
    ExpectNear(a->transform()->position(), {1, 1, 0});
    ExpectNear(a->transform()->lossyScale(), {1, 1, 1});
    auto* b = GameObject::Create("b");
    b->transform()->SetPosition({1, 1, 0});
    b->transform()->SetParent(p->transform(), false);
    ExpectNear(b->transform()->localPosition(), {1, 1, 0});
    // The locals now count from the parent: x is 5 + 2 * 1 = 7 and y is 5 + 1 = 6.
    ExpectNear(b->transform()->position(), {7, 6, 0});
    EXPECT_EQ(p->transform()->childCount(), 2u);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused)
{
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c", p->transform());
    // Accepting this would close a loop of parents, and a walk up to the root would never end. The
    // old links must stay as they were.
    p->transform()->SetParent(c->transform());
    EXPECT_EQ(c->transform()->parent(), p->transform());
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_TRUE(Logged("own descendant"));
}

TEST_F(TransformTest, ActivityFollowsNewParent)
{
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* c = GameObject::Create("c");
    c->transform()->SetParent(off->transform());
    EXPECT_FALSE(c->activeInHierarchy());
    // The child's own active flag was never switched off, so leaving the inactive parent is enough
    // to bring it back.
    c->transform()->SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
}
