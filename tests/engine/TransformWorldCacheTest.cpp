// World values are kept between reads; every kind of change above or at a transform must
// bring back the values its local chain gives.
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Tolerances.h"
#include <functional>

using namespace engine;

namespace {
using TransformWorldCacheTest = EngineFixture;

// A transform kind of its own, to replace a plain one in place.
class TaggedTransform : public Transform { };

// The world matrix worked out from the locals alone, without anything kept.
Matrix4x4 FromLocals(const Transform& t)
{
    // Starts at the transform's own matrix and puts each ancestor's on the left while walking up,
    // so a point passes through the nearest parent first and the root last. Only locals and parent
    // links are read, so this neither uses nor fills a kept world value.
    Matrix4x4 m = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    for (Transform* p = t.parent(); p; p = p->parent())
        m = Matrix4x4::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

// The same walk for rotations. It multiplies the local rotations alone, so scale in the chain
// plays no part and nothing has to be read back out of a matrix.
Quaternion RotationFromLocals(const Transform& t)
{
    Quaternion q = t.localRotation();
    for (Transform* p = t.parent(); p; p = p->parent()) q = p->localRotation() * q;
    return q;
}

// Compares the transform's world readings with those worked out from its locals: a point out, a
// point back, the position and the rotation. The readings also leave world values held, which the
// next change then has to refresh.
void ExpectMatchesLocals(const Transform& t, const std::string& what)
{
    // Off every axis, with three different lengths and one negative, so that a swapped axis or a
    // lost sign shows in the result.
    const Vector3 probe{3.f, -2.f, 5.f};
    Vector3 want = FromLocals(t).MultiplyPoint(probe), got = t.TransformPoint(probe);
    EXPECT_NEAR(got.x, want.x, zs_test::kFloatLarge) << what;
    EXPECT_NEAR(got.y, want.y, zs_test::kFloatLarge) << what;
    EXPECT_NEAR(got.z, want.z, zs_test::kFloatLarge) << what;
    // And back: the kept inverse follows the same changes.
    const Vector3 back = t.InverseTransformPoint(want);
    // The way back starts from the expected point, not from the one just read. A stale matrix and
    // an equally stale inverse would cancel out and bring the probe back unharmed.
    EXPECT_NEAR(back.x, probe.x, zs_test::kFloatLarge) << what;
    EXPECT_NEAR(back.y, probe.y, zs_test::kFloatLarge) << what;
    EXPECT_NEAR(back.z, probe.z, zs_test::kFloatLarge) << what;
    // The position has its own accessor, so it is read on its own even though the matrix has been
    // checked.
    Vector3 at = t.position(), wantAt = FromLocals(t).MultiplyPoint(Vector3::zero());
    EXPECT_NEAR(at.x, wantAt.x, zs_test::kFloatLarge) << what;
    EXPECT_NEAR(at.y, wantAt.y, zs_test::kFloatLarge) << what;
    EXPECT_NEAR(at.z, wantAt.z, zs_test::kFloatLarge) << what;
    // Compared by angle, because a quaternion and its negative are the same rotation.
    EXPECT_LT(Quaternion::Angle(t.rotation(), RotationFromLocals(t)), 0.01f) << what;
}
} // namespace

// Runs every listed change on a fresh hierarchy of grandparent, parent, child and leaf, with a
// second root to move things to. World values are read before and after, and the leaf's parent
// version is checked alongside.
TEST_F(TransformWorldCacheTest, EveryChangeAboveOrAtATransformRefreshesItsWorldValues)
{
    // What the leaf's parent version does: kept while the chain above it stays, new when the chain
    // changes (a new parent or transform somewhere above), either when it is put back in place.
    enum class Chain { kept, changed, either };
    // One change to make, with a text that names it in failures and the effect expected on the
    // leaf's parent version. Changes that only move, turn or scale leave the chain at its default,
    // kept.
    struct Change {
        const char* what;
        std::function<void(GameObject& grand, GameObject& parent, GameObject& child, GameObject& other)> apply;
        Chain chain = Chain::kept;
    };
    const Change changes[] = {
        {"grandparent moves",
         [](GameObject& g, GameObject&, GameObject&, GameObject&) {
             g.transform()->SetLocalPosition({40, -7, 3});
         }},
        {"grandparent turns",
         [](GameObject& g, GameObject&, GameObject&, GameObject&) {
             // A turn high up moves everything below it, although no local value of the parent,
             // child or leaf changes.
             g.transform()->SetEulerAngles({10, 70, -30});
         }},
        {"parent grows",
         [](GameObject&, GameObject& p, GameObject&, GameObject&) {
             // Uneven on purpose: with equal factors, a scale applied along the wrong axis would
             // go unnoticed.
             p.transform()->SetLocalScale({2, 0.5f, 3});
         }},
        {"parent rotates",
         [](GameObject&, GameObject& p, GameObject&, GameObject&) {
             p.transform()->Rotate({0, 0, 45});
         }},
        {"parent set in world",
         [](GameObject&, GameObject& p, GameObject&, GameObject&) {
             // Set in world space, so new locals are worked out under the turned grandparent. The
             // check afterwards compares the world values with whatever locals this leaves.
             p.transform()->SetPosition({-5, 9, 1});
         }},
        {"parent turned in world", [](GameObject&, GameObject& p, GameObject&,
                                      GameObject&) { p.transform()->SetRotation(Quaternion::Euler(30, 0, 60)); }},
        {"child moves",
         [](GameObject&, GameObject&, GameObject& c, GameObject&) {
             c.transform()->Translate({1, 2, 3});
         }},
        {"child to another parent, world kept",
         [](GameObject&, GameObject&, GameObject& c, GameObject& o) { c.transform()->SetParent(o.transform(), true); },
         Chain::changed},
        {"child to another parent, locals kept",
         [](GameObject&, GameObject&, GameObject& c, GameObject& o) { c.transform()->SetParent(o.transform(), false); },
         Chain::changed},
        {"child to the root, locals kept",
         [](GameObject&, GameObject&, GameObject& c, GameObject&) { c.transform()->SetParent(nullptr, false); },
         Chain::changed},
        {"parent reordered among siblings",
         [](GameObject&, GameObject& p, GameObject&, GameObject&) { p.transform()->SetAsFirstSibling(); },
         Chain::either},
        {"grandparent kept across loads",
         [](GameObject& g, GameObject&, GameObject&, GameObject&) { SceneManager::DontDestroyOnLoad(&g); },
         Chain::either},
        {"parent's transform replaced, then moved",
         [](GameObject&, GameObject& p, GameObject&, GameObject&) {
             // Adding a second kind of transform takes the place of the plain one, so
             // p.transform() has to be asked for again on the next line. The move that follows
             // shows that the new transform still passes changes down to the child and leaf that
             // were already there.
             p.AddComponent<TaggedTransform>();
             p.transform()->SetLocalPosition({7, 7, 7});
         },
         Chain::changed},
    };
    for (const Change& change : changes) {
        auto* grand = GameObject::Create("grand");
        // Grandparent and parent are both moved and turned, about different axes, so multiplying
        // the levels in the wrong order gives a different point.
        grand->transform()->SetPosition({5, 1, 0});
        grand->transform()->SetEulerAngles({0, 30, 0});
        auto* parent = GameObject::Create("parent", grand->transform());
        GameObject::Create("sibling", grand->transform());
        parent->transform()->SetLocalPosition({0, 10, 0});
        parent->transform()->SetLocalEulerAngles({0, 0, 90});
        auto* child = GameObject::Create("child", parent->transform());
        child->transform()->SetLocalPosition({2, 0, 0});
        auto* leaf = GameObject::Create("leaf", child->transform());
        leaf->transform()->SetLocalPosition({0, 1, 1});
        auto* other = GameObject::Create("other");
        // Placed, scaled and tilted unlike the first chain, so a child moved here cannot match by
        // keeping its old world values or its old locals by mistake.
        other->transform()->SetPosition({-20, 0, 4});
        other->transform()->SetLocalScale({2, 2, 2});
        other->transform()->SetEulerAngles({15, 0, 0});
        // Read everything first, so each level holds its world values.
        for (GameObject* g : {grand, parent, child, leaf}) ExpectMatchesLocals(*g->transform(), "before");
        // Taken from the leaf, whose direct parent stays the same object in each case: a changed
        // chain has to reach it from further up.
        const uint64_t chainBefore = leaf->transform()->parentVersion();
        change.apply(*grand, *parent, *child, *other);
        for (GameObject* g : {grand, parent, child, leaf})
            ExpectMatchesLocals(*g->transform(), std::string(change.what) + ": " + g->name());
        if (change.chain != Chain::either) {
            // Checks both ways at once. A version that stays put after the chain changed fails,
            // and so does one that goes up after a mere move.
            EXPECT_EQ(leaf->transform()->parentVersion() != chainBefore, change.chain == Chain::changed) << change.what;
        }
    }
}

// A move walks down only to children that kept something: each world value read on its own below
// a moved parent must be worked out again.
TEST_F(TransformWorldCacheTest, AWorldValueReadAloneBelowAMovedParentFollowsIt)
{
    const Vector3 probe{3.f, -2.f, 5.f};
    // Pairs one world reading with the same value worked out from locals. Both give a vector, so a
    // single comparison serves all four kinds; the rotation is therefore read by turning the probe
    // with it.
    struct Read {
        const char* what;
        std::function<Vector3(const Transform&)> read;
        std::function<Vector3(const Transform&)> fromLocals;
    };
    const Read reads[] = {
        {"matrix", [&](const Transform& t) { return t.TransformPoint(probe); },
         [&](const Transform& t) { return FromLocals(t).MultiplyPoint(probe); }},
        {"inverse", [&](const Transform& t) { return t.InverseTransformPoint(probe); },
         [&](const Transform& t) { return FromLocals(t).inverse().MultiplyPoint(probe); }},
        {"position", [](const Transform& t) { return t.position(); },
         [](const Transform& t) { return FromLocals(t).MultiplyPoint(Vector3::zero()); }},
        {"rotation", [&](const Transform& t) { return t.rotation() * probe; },
         [&](const Transform& t) { return RotationFromLocals(t) * probe; }},
    };
    // A new chain for each kind, so that no value held from an earlier kind of read can help or
    // hide anything.
    for (const Read& r : reads) {
        auto* parent = GameObject::Create("parent");
        auto* child = GameObject::Create("child", parent->transform());
        auto* leaf = GameObject::Create("leaf", child->transform());
        child->transform()->SetLocalPosition({2, 0, 0});
        leaf->transform()->SetLocalPosition({0, 1, 1});
        // The result is dropped: the call is only there to leave this one kind of value held.
        // Reading the others as well would mark more as kept, and a move that missed a single kind
        // could pass unseen.
        r.read(*leaf->transform());
        // Twice: the second move finds the first one's marks already cleared.
        for (int move = 1; move <= 2; ++move) {
            // Both values depend on the pass: x is 5 and then 10, the turn 30 and then 60 degrees.
            // A value left over from the first move cannot pass for the second.
            parent->transform()->SetLocalPosition({5.f * move, 1, 0});
            parent->transform()->SetLocalRotation(Quaternion::Euler(0, 30.f * move, 10));
            // This read does two jobs: it is the value under test, and it makes the leaf hold its
            // value again for the next move to clear.
            const Vector3 got = r.read(*leaf->transform()), want = r.fromLocals(*leaf->transform());
            EXPECT_NEAR(got.x, want.x, zs_test::kFloatLarge) << r.what << " move " << move;
            EXPECT_NEAR(got.y, want.y, zs_test::kFloatLarge) << r.what << " move " << move;
            EXPECT_NEAR(got.z, want.z, zs_test::kFloatLarge) << r.what << " move " << move;
        }
    }
}
