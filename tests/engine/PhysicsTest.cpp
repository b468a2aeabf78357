#include "engine/physics/Physics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "support/ScratchDir.h"
#include "tests/support/Tolerances.h"
#include <fstream>
#include <functional>

using namespace engine;

namespace {

// Records every trigger contact its object hears.
class ContactLog : public Component {
public:
    std::vector<std::string> seen;
    void OnTriggerEnter(Collider& other) override { seen.push_back(other.gameObject()->name()); }
};

class PhysicsTest : public EngineFixture {
protected:
    void TearDown() override
    {
        EngineFixture::TearDown();
        Physics::ResetSettings();
    }
    // A box of `size` at `pos`, optionally a trigger, with a contact log.
    GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, bool trigger = false,
                    Transform* parent = nullptr)
    {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(pos);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        go->AddComponent<ContactLog>();
        return go;
    }
    // An empty object that hears the contacts of the bodies it gets.
    static GameObject* Listener(const std::string& name)
    {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<ContactLog>();
        return go;
    }
    static std::vector<std::string>& Seen(GameObject* go) { return go->GetComponent<ContactLog>()->seen; }
};

using Names = std::vector<std::string>;

TEST_F(PhysicsTest, TriggerEnterReachesBothSidesOncePerEntry)
{
    GameObject* piece = Box("piece", {0, 100, 0}, {46, 6, 46}, true);
    GameObject* plate = Box("plate", {0, 0, 0}, {60, 10, 60});
    Frames(2);
    EXPECT_TRUE(Seen(piece).empty());

    piece->transform()->SetPosition({10, 7, 0}); // overlaps the plate's top by one unit
    Frames(1);
    EXPECT_EQ(Seen(piece), Names{"plate"});
    EXPECT_EQ(Seen(plate), Names{"piece"});

    Frames(5); // still overlapping: no new entry
    EXPECT_EQ(Seen(plate).size(), 1u);

    piece->transform()->SetPosition({10, 30, 0});
    Frames(1);
    piece->transform()->SetPosition({-20, 0, 0});
    Frames(1);
    EXPECT_EQ(Seen(plate), (Names{"piece", "piece"}));
}

TEST_F(PhysicsTest, QueriesSeeTheLastStepUntilSynced)
{
    GameObject* piece = Box("piece", {0, 100, 0}, {10, 10, 10}, true);
    GameObject* wall = Box("wall", {100, 100, 0}, {10, 10, 10});
    Frames(1);
    wall->transform()->SetPosition({50, 100, 0});
    EXPECT_NEAR(Physics::BoxCast({0, 100, 0}, {1, 1, 1}, {1, 0, 0}, 500.f)->distance, 94.f, zs_test::kFloatLarge);
    Physics::SyncTransforms();
    EXPECT_NEAR(Physics::BoxCast({0, 100, 0}, {1, 1, 1}, {1, 0, 0}, 500.f)->distance, 44.f, zs_test::kFloatLarge);

    wall->transform()->SetPosition({5, 100, 0});
    Physics::SyncTransforms(); // a move seen by a sync still makes a contact at the next step
    Frames(1);
    EXPECT_EQ(Seen(piece), Names{"wall"});
}

TEST_F(PhysicsTest, ContactGoesToTheObjectThatOwnsTheBody)
{
    GameObject* entity = GameObject::Create("entity");
    entity->AddComponent<Rigidbody>()->isKinematic = true;
    entity->AddComponent<ContactLog>();
    GameObject* child = Box("collider", {0, 0, 0}, {10, 10, 10}, true, entity->transform());
    GameObject* lone = GameObject::Create("lone");
    lone->AddComponent<ContactLog>();
    GameObject* loneChild = Box("loneCollider", {5, 0, 0}, {10, 10, 10}, false, lone->transform());
    Frames(1);
    EXPECT_EQ(Seen(entity), Names{"loneCollider"}); // the body's owner, not the collider's object
    EXPECT_TRUE(Seen(child).empty());
    EXPECT_EQ(Seen(loneChild), Names{"collider"}); // no body above: its own object
    EXPECT_TRUE(Seen(lone).empty());
}

TEST_F(PhysicsTest, TouchingEdgesCountButGapsAndOtherDepthsDoNot)
{
    struct Case {
        Vector3 pos;
        bool enters;
    } cases[] = {
        {{20, 0, 0}, true}, // edges meet exactly
        {{20.5f, 0, 0}, false}, // half a unit apart
        {{0, 0, 30}, false}, // same x-y, another depth
        {{0, 0, 9}, true}, // depths overlap by one unit
    };
    for (const Case& c : cases) {
        GameObject* a = Box("a", {0, 0, 0}, {20, 20, 20}, true);
        GameObject* b = Box("b", c.pos, {20, 20, 20});
        Frames(1);
        EXPECT_EQ(!Seen(a).empty(), c.enters) << c.pos.x << "," << c.pos.z;
        Object::DestroyImmediate(a);
        Object::DestroyImmediate(b);
    }
}

TEST_F(PhysicsTest, DisabledCollidersAndIgnoredLayersMakeNoContact)
{
    GameObject* a = Box("a", {0, 0, 0}, {20, 20, 20}, true);
    GameObject* b = Box("b", {5, 0, 0}, {20, 20, 20});
    b->GetComponent<BoxCollider>()->SetEnabled(false);
    Frames(2);
    EXPECT_TRUE(Seen(a).empty());

    b->SetLayer(15);
    Physics::IgnoreLayerCollision(0, 15);
    b->GetComponent<BoxCollider>()->SetEnabled(true);
    Frames(2);
    EXPECT_TRUE(Seen(a).empty());

    Physics::IgnoreLayerCollision(0, 15, false);
    Frames(1);
    EXPECT_EQ(Seen(a), Names{"b"});
}

TEST_F(PhysicsTest, ContentMatrixLoadsAndBadRecordsChangeNothing)
{
    ASSERT_TRUE(Physics::LoadSettingsFile(std::string(ZS_CONTENT_DIR) + "/physics.json"));
    int bounced = Physics::NameToLayer("Bounced");
    int tower = Physics::NameToLayer("Tower");
    ASSERT_EQ(bounced, 15);
    ASSERT_GE(tower, 0);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(bounced, tower));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(tower, bounced));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(Physics::NameToLayer("Entity"), tower));
    EXPECT_EQ(Physics::GetMask({"Tower"}), 1 << tower);

    const char* bad[] = {
        R"([1, 2])",
        R"({"layers": {"A": 32}})",
        R"({"layers": {"A": 3}, "ignore": [["A", "Nope"]]})",
        R"({"ignore": [["A"]]})",
    };
    for (const char* text : bad) {
        logs.clear();
        EXPECT_FALSE(Physics::LoadSettings(nlohmann::json::parse(text))) << text;
        EXPECT_TRUE(Logged("Physics settings rejected")) << text;
        EXPECT_EQ(Physics::NameToLayer("Bounced"), 15) << text; // the loaded matrix stays
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(bounced, tower)) << text;
    }
    std::string path = zs_test::ScratchDir() + "/broken-physics.json";
    std::ofstream(path) << "{ not json";
    EXPECT_FALSE(Physics::LoadSettingsFile(path));
    EXPECT_FALSE(Physics::LoadSettingsFile("/nonexistent/physics.json"));
}

TEST_F(PhysicsTest, BoxCastFindsTheNearestHitAndItsDistance)
{
    Box("near", {100, 0, 0}, {20, 40, 20});
    Box("far", {200, 0, 0}, {20, 40, 20});
    GameObject* other = Box("otherLayer", {50, 0, 0}, {20, 40, 20});
    other->SetLayer(3);
    Box("startInside", {0, 0, 0}, {10, 10, 10});
    Frames(1);

    auto hit = Physics::BoxCast({0, 0, 0}, {1, 1, 1}, {1, 0, 0}, 500.f, ~(1 << 3));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject()->name(), "near");
    EXPECT_NEAR(hit->distance, 89.f, zs_test::kFloatLarge); // 100 - 10 (half width) - 1 (half cast box)

    auto withLayer = Physics::BoxCast({0, 0, 0}, {1, 1, 1}, {1, 0, 0}, 500.f);
    ASSERT_TRUE(withLayer);
    EXPECT_EQ(withLayer->collider->gameObject()->name(), "otherLayer");

    EXPECT_FALSE(Physics::BoxCast({0, 0, 0}, {1, 1, 1}, {1, 0, 0}, 88.f, ~(1 << 3))); // too short
    EXPECT_FALSE(Physics::BoxCast({0, 100, 0}, {1, 1, 1}, {1, 0, 0}, 500.f)); // passes above
    EXPECT_FALSE(Physics::BoxCast({0, 0, 100}, {1, 1, 1}, {1, 0, 0}, 500.f)); // another depth
    auto back = Physics::BoxCast({300, 0, 0}, {1, 1, 1}, {-1, 0, 0}, 500.f);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->collider->gameObject()->name(), "far");
    EXPECT_NEAR(back->distance, 89.f, zs_test::kFloatLarge);
}

// Many shapes on the layers a query looks at are found through Box2D's tree, lone triggers
// (which the tree does not hold) beside it: casts and the trigger pass must see both.
TEST_F(PhysicsTest, CastsAndTriggersFindLoneTriggersAmongManyShapes)
{
    std::vector<GameObject*> posts; // even: lone triggers; 1 in 4: solid with a body; 3 in 4: lone solid
    for (int i = 0; i < 40; ++i) {
        posts.push_back(
            Box("post" + std::to_string(i), {100.f + 30.f * static_cast<float>(i), 0, 0}, {10, 10, 10}, i % 2 == 0));
        if (i % 4 == 1) posts.back()->AddComponent<Rigidbody>()->isKinematic = true;
    }
    GameObject* probe = Box("probe", {0, 200, 0}, {10, 10, 10}, true);
    Frames(1);
    auto hit = Physics::BoxCast({0, 0, 0}, {1, 1, 1}, {1, 0, 0}, 2000.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject()->name(), "post0"); // a lone trigger, the nearest
    EXPECT_NEAR(hit->distance, 94.f, zs_test::kFloatLarge);
    auto back = Physics::BoxCast({2000, 0, 0}, {1, 1, 1}, {-1, 0, 0}, 2000.f);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->collider->gameObject()->name(), "post39"); // a lone solid one
    EXPECT_NEAR(back->distance, 724.f, zs_test::kFloatLarge);
    for (GameObject* post : {posts[20], posts[21], posts[23]}) {
        SCOPED_TRACE(post->name());
        probe->transform()->SetPosition(post->transform()->position());
        Frames(1);
        ASSERT_FALSE(Seen(probe).empty());
        EXPECT_EQ(Seen(probe).back(), post->name());
        probe->transform()->SetPosition({0, 200, 0});
        Frames(1);
    }
}

TEST_F(PhysicsTest, RotatedBoxIsProjectedOntoThePlane)
{
    GameObject* go = Box("turned", {100, 0, 0}, {20, 20, 20});
    go->transform()->SetEulerAngles({0, 0, 45});
    Frames(1);
    auto hit = Physics::BoxCast({0, 0, 0}, {1, 1, 1}, {1, 0, 0}, 500.f);
    ASSERT_TRUE(hit);
    // The cast stops within the physics world's own contact tolerance of the surface.
    constexpr float kCastTolerance = 1e-2f;
    EXPECT_NEAR(hit->distance, 100.f - 10.f * std::sqrt(2.f) - 1.f, kCastTolerance); // the diamond's corner
}

// Shapes and cast outlines are kept between steps while nothing they come from changes: each
// change below must still reach the next cast.
TEST_F(PhysicsTest, KeptShapesFollowEveryChangeTheyComeFrom)
{
    struct Case {
        const char* what;
        std::function<void(GameObject* wall, GameObject* holder, GameObject* other)> change;
        Vector3 castHalf;
        float distance;
    };
    const std::vector<Case> cases = {
        {"nothing", [](GameObject*, GameObject*, GameObject*) {}, {1, 1, 1}, 89.f},
        {"the box grows",
         [](GameObject* w, GameObject*, GameObject*) {
             w->GetComponent<BoxCollider>()->size = {40, 40, 20};
         },
         {1, 1, 1},
         79.f},
        {"the box's centre moves",
         [](GameObject* w, GameObject*, GameObject*) {
             w->GetComponent<BoxCollider>()->center = {15, 0, 0};
         },
         {1, 1, 1},
         104.f},
        {"its parent moves",
         [](GameObject*, GameObject* h, GameObject*) {
             h->transform()->SetPosition({-30, 0, 0});
         },
         {1, 1, 1},
         59.f},
        {"it moves to a moved parent",
         [](GameObject* w, GameObject*, GameObject* o) { w->transform()->SetParent(o->transform(), false); },
         {1, 1, 1},
         109.f},
        {"a wider cast", [](GameObject*, GameObject*, GameObject*) {}, {5, 5, 5}, 85.f},
        // With the parent moving too, the shape must not be taken to have only moved with it.
        {"the box grows while its parent moves",
         [](GameObject* w, GameObject* h, GameObject*) {
             h->transform()->SetPosition({-30, 0, 0});
             w->GetComponent<BoxCollider>()->size = {40, 40, 20};
         },
         {1, 1, 1},
         49.f},
        {"it turns in the plane while its parent moves",
         [](GameObject* w, GameObject* h, GameObject*) {
             h->transform()->SetPosition({-30, 0, 0});
             w->transform()->SetLocalEulerAngles({0, 0, 90});
         },
         {1, 1, 1},
         49.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* holder = GameObject::Create("holder");
        GameObject* other = GameObject::Create("other");
        other->transform()->SetPosition({20, 0, 0});
        GameObject* wall = Box("wall", {100, 0, 0}, {20, 40, 20}, false, holder->transform());
        Frames(1);
        ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {1, 1, 1}, {1, 0, 0}, 500.f));
        c.change(wall, holder, other);
        Frames(1);
        auto hit = Physics::BoxCast({0, 0, 0}, c.castHalf, {1, 0, 0}, 500.f);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, zs_test::kFloatLarge);
        Object::DestroyImmediate(holder);
        Object::DestroyImmediate(other);
    }
}

// The box moves with its holder while it tips about x: a cast at 15 units up meets it only while it
// stands tall enough (20 units up from its centre upright, 10 lying), and turned about y it is met
// nearer. A trigger, out of the broad phase, has its outline changed in place: a tip or turn without
// a move must still reach the cast.
TEST_F(PhysicsTest, TippingAboutXChangesWhatACastAtAHeightMeets)
{
    const float turned = 10.f * std::sqrt(2.f); // half the width, turned 45 degrees about y
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "solid");
        GameObject* holder = GameObject::Create("holder");
        GameObject* wall = Box("wall", {100, 0, 0}, {20, 40, 20}, trigger, holder->transform());
        const struct {
            const char* what;
            Vector3 angles;
            float move;
            float halfWidth; // 0: not met
        } steps[] = {{"upright", {0, 0, 0}, 5.f, 10.f},
                     {"lying", {90, 0, 0}, 5.f, 0.f},
                     {"still lying, moved", {90, 0, 0}, 5.f, 0.f},
                     {"tipped a little", {30, 0, 0}, 5.f, 10.f},
                     {"still tipped, moved", {30, 0, 0}, 5.f, 10.f},
                     {"lying again, in place", {90, 0, 0}, 0.f, 0.f},
                     {"tipped a little, in place", {30, 0, 0}, 0.f, 10.f},
                     {"turned, in place", {0, 45, 0}, 0.f, turned},
                     {"upright again", {0, 0, 0}, 5.f, 10.f}};
        float x = 0.f;
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            x -= step.move;
            holder->transform()->SetPosition({x, 0, 0});
            wall->transform()->SetLocalEulerAngles(step.angles);
            Frames(1);
            auto hit = Physics::BoxCast({0, 15, 0}, {1, 1, 1}, {1, 0, 0}, 500.f);
            ASSERT_EQ(hit.has_value(), step.halfWidth > 0.f);
            if (hit) {
                EXPECT_NEAR(hit->distance, 100.f + x - step.halfWidth - 1.f, zs_test::kFloatLarge);
            }
        }
        Object::DestroyImmediate(holder);
    }
}

// A tilting trigger's outline is built only when read, from its latest tilt and place: the trigger
// pass must meet with it, also after it moved without tilting, and the broad phase must take it
// once the piece is made solid. The shelf's underside is 15 units up; the piece reaches 20 cos(tip) + 10 sin(tip).
TEST_F(PhysicsTest, ATiltingTriggerMeetsAndIsMetWithItsLatestOutline)
{
    GameObject* piece = Box("piece", {0, 0, 0}, {20, 40, 20}, true);
    Box("shelf", {0, 16, 0}, {10, 2, 10});
    const struct {
        const char* what;
        float tip, x;
        size_t met; // contacts heard so far
    } steps[] = {{"lying", 90.f, 0.f, 0},
                 {"tipping", 85.f, 0.f, 0},
                 {"short of the shelf", 75.f, 0.f, 0},
                 {"reaching it", 70.f, 0.f, 1},
                 {"moved away", 70.f, 100.f, 1},
                 {"lying away", 90.f, 100.f, 1},
                 {"tipped away", 70.f, 100.f, 1},
                 {"moved back untilted", 70.f, 0.f, 2},
                 {"lying again", 90.f, 0.f, 2}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        piece->transform()->SetPosition({step.x, 0, 0});
        piece->transform()->SetEulerAngles({step.tip, 0, 0});
        Frames(1);
        EXPECT_EQ(Seen(piece).size(), step.met);
    }
    // Read lying (a cast), then stood up away from everything: nothing reads that outline until the
    // piece is made solid without a move, and then the broad phase must take the upright one.
    ASSERT_TRUE(Physics::BoxCast({-200, 0, 0}, {1, 1, 1}, {1, 0, 0}, 500.f));
    piece->transform()->SetPosition({100, 0, 0});
    piece->transform()->SetEulerAngles({0, 0, 0});
    Frames(1);
    piece->GetComponent<BoxCollider>()->isTrigger = false;
    Frames(1);
    auto hit = Physics::BoxCast({20, 15, 0}, {1, 1, 1}, {1, 0, 0}, 500.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject()->name(), "piece");
    EXPECT_NEAR(hit->distance, 69.f, zs_test::kFloatLarge);
}

// A trigger moved from one body to another belongs to the new one: it follows it, and no longer
// meets that body's other shapes (while it still would under its old body).
TEST_F(PhysicsTest, AColliderMovedUnderAnotherBodyGoesWithThatBody)
{
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved to the second body" : "kept on the first");
        GameObject* first = GameObject::Create("first");
        first->AddComponent<Rigidbody>()->isKinematic = true;
        GameObject* second = Listener("second");
        second->AddComponent<Rigidbody>()->isKinematic = true;
        GameObject* wall = Box("wall", {100, 0, 0}, {20, 40, 20}, true, first->transform());
        Box("mate", {200, 0, 0}, {20, 40, 20}, true, second->transform());
        Frames(1);
        if (moved) wall->transform()->SetParent(second->transform());
        Frames(1);
        first->transform()->SetPosition({50, 0, 0}); // the first body leaves, with or without it
        Frames(1);
        auto hit = Physics::BoxCast({0, 0, 0}, {1, 1, 1}, {1, 0, 0}, 500.f);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, moved ? 89.f : 139.f, zs_test::kFloatLarge);
        wall->transform()->SetPosition({200, 0, 0}); // onto the second body's other shape
        Frames(1);
        EXPECT_EQ(Seen(second), moved ? Names{} : Names{"wall"});
        Object::DestroyImmediate(first);
        Object::DestroyImmediate(second);
    }
}

// Two triggers under one object, one of them moving every frame, meet unless a body comes onto
// the object above them: then they are shapes of one body.
TEST_F(PhysicsTest, ABodyAddedAboveMovingCollidersMakesThemOneBody)
{
    for (bool withBody : {false, true}) {
        SCOPED_TRACE(withBody ? "a body added on top" : "no body");
        GameObject* top = Listener("top");
        GameObject* arm = GameObject::Create("arm", top->transform());
        GameObject* moving = Box("moving", {0, 0, 0}, {10, 10, 10}, true, arm->transform());
        GameObject* still = Box("still", {100, 0, 0}, {10, 10, 10}, true, top->transform());
        for (int x = 5; x <= 100; x += 5) {
            arm->transform()->SetPosition({static_cast<float>(x), 0, 0});
            if (x == 20 && withBody) top->AddComponent<Rigidbody>()->isKinematic = true;
            Frames(1);
        }
        size_t contacts = Seen(top).size() + Seen(moving).size() + Seen(still).size();
        EXPECT_EQ(contacts, withBody ? 0u : 2u);
        Object::DestroyImmediate(top);
    }
}

// A disabled body hides the body above from the colliders below it; once it is destroyed they
// belong to the body above (and so no longer meet that body's other shapes).
TEST_F(PhysicsTest, DestroyingADisabledBodyGivesItsCollidersToTheBodyAbove)
{
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "kept");
        GameObject* top = Listener("top");
        top->AddComponent<Rigidbody>()->isKinematic = true;
        GameObject* arm = GameObject::Create("arm", top->transform());
        auto* off = arm->AddComponent<Rigidbody>();
        off->SetEnabled(false);
        Box("inner", {0, 0, 0}, {10, 10, 10}, true, arm->transform());
        Box("outer", {100, 0, 0}, {10, 10, 10}, true, top->transform());
        Frames(1);
        if (destroy) Object::DestroyImmediate(off);
        Frames(1);
        arm->transform()->SetPosition({100, 0, 0});
        Frames(2);
        EXPECT_EQ(Seen(top), destroy ? Names{} : Names{"inner"});
        Object::DestroyImmediate(top);
    }
}

// Nothing but the physics reads the world place of a collider below a body, which the body's own
// steps move: its depth must still follow.
TEST_F(PhysicsTest, AChildColliderKeepsUpWithItsBodysDepth)
{
    GameObject* go = GameObject::Create("body");
    auto* rb = go->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->SetVelocity({0, 0, 60});
    Box("child", {0, 0, 0}, {10, 10, 10}, false, go->transform());
    Frames(60);
    // Under half of one step's travel (1 unit): the body made its 60 steps, no more or fewer.
    constexpr float kWithinHalfAStep = 0.5f;
    ASSERT_NEAR(go->transform()->position().z, 60.f, kWithinHalfAStep);
    auto hit = Physics::BoxCast({-100, 0, 60}, {1, 1, 1}, {1, 0, 0}, 500.f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 94.f, zs_test::kFloatLarge);
    EXPECT_FALSE(Physics::BoxCast({-100, 0, 0}, {1, 1, 1}, {1, 0, 0}, 500.f)); // where it started
}

// A collider without a body switched between trigger and solid on the way: only a solid one at
// the time the body arrives stops it.
TEST_F(PhysicsTest, ALoneColliderStopsABodyOnlyWhileSolid)
{
    const struct {
        const char* what;
        bool trigger, later;
        bool stops;
    } cases[] = {{"solid", false, false, true},
                 {"trigger made solid", true, false, true},
                 {"solid made a trigger", false, true, false},
                 {"trigger", true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* floor = Box("floor", {0, 0, 0}, {200, 10, 200}, c.trigger);
        GameObject* go = Box("body", {0, 100, 0}, {10, 10, 10});
        auto* rb = go->AddComponent<Rigidbody>();
        rb->useGravity = false;
        rb->SetVelocity({0, -300, 0});
        Frames(5);
        floor->GetComponent<BoxCollider>()->isTrigger = c.later;
        Frames(40);
        float y = go->transform()->position().y;
        // The solver keeps a thin skin between resting boxes and lets them sink into it a little.
        constexpr float kSolverSkin = 2.f;
        if (c.stops)
            EXPECT_NEAR(y, 10.f, kSolverSkin); // resting on the floor's top
        else
            EXPECT_LT(y, -100.f);
        Object::DestroyImmediate(floor);
        Object::DestroyImmediate(go);
    }
}

TEST_F(PhysicsTest, DynamicBodyFallsWithGravityAndCarriesItsVelocity)
{
    GameObject* go = Box("body", {0, 0, 0}, {10, 10, 10});
    auto* rb = go->AddComponent<Rigidbody>();
    // Sixty gravity steps summed in floats.
    constexpr float kSpeedAfterASecond = 0.05f;
    // The stepper moves by the speed after each step, so it falls ahead of the exact parabola
    // by g times half a step per second of fall (0.08 units here).
    constexpr float kStepperLead = 0.15f;
    // Sixty steps of travel summed in floats: the solver's x and y, and the wrapper's z.
    constexpr float kSixtySteps = 0.1f;
    constexpr float kSixtyStepsOfDepth = 0.01f;
    Frames(60);
    EXPECT_NEAR(rb->velocity().y, -9.81f, kSpeedAfterASecond); // 9.81 scene units per second squared
    EXPECT_NEAR(go->transform()->position().y, -0.5f * 9.81f, kStepperLead);

    rb->useGravity = false;
    rb->SetVelocity({100, -120, 10});
    Vector3 start = go->transform()->position();
    Frames(60);
    Vector3 moved = go->transform()->position() - start;
    EXPECT_NEAR(moved.x, 100.f, kSixtySteps);
    EXPECT_NEAR(moved.y, -120.f, kSixtySteps);
    EXPECT_NEAR(moved.z, 10.f, kSixtyStepsOfDepth); // z is integrated by the wrapper
}

TEST_F(PhysicsTest, FramesWithoutAStepStillReportTriggers)
{
    GameObject* piece = Box("piece", {0, 100, 0}, {10, 10, 10}, true);
    Box("plate", {0, 0, 0}, {60, 10, 60});
    engine->Tick(1.f / 60.f); // one step: apart
    piece->transform()->SetPosition({0, 9, 0});
    engine->Tick(1.f / 240.f); // too short for a step
    EXPECT_EQ(Seen(piece), Names{"plate"});
    engine->Tick(1.f / 240.f);
    engine->Tick(1.f / 240.f);
    engine->Tick(1.f / 240.f); // the step: no second entry
    EXPECT_EQ(Seen(piece).size(), 1u);
}

TEST_F(PhysicsTest, KinematicBodyFreezesAndResumesItsVelocity)
{
    GameObject* go = Box("body", {0, 0, 0}, {10, 10, 10});
    auto* rb = go->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->SetVelocity({60, 0, 0});
    Frames(10);
    float x = go->transform()->position().x;
    rb->isKinematic = true;
    Frames(10);
    EXPECT_FLOAT_EQ(go->transform()->position().x, x);
    rb->isKinematic = false;
    rb->SetVelocity({60, 0, 0});
    Frames(10);
    constexpr float kTenSteps = 0.01f; // ten steps of travel summed in floats
    EXPECT_NEAR(go->transform()->position().x, x + 10.f, kTenSteps);
}

TEST_F(PhysicsTest, FixedStepsFollowTheFrameTime)
{
    struct Case {
        float frame;
        int frames;
        float expected; // one unit per step at 60 units per second
    } cases[] = {{1.f / 60.f, 6, 6.f}, {1.f / 30.f, 3, 6.f}, {1.f / 120.f, 12, 6.f}, {1.f / 144.f, 144, 60.f}};
    for (const Case& c : cases) {
        GameObject* go = Box("body", {0, 0, 0}, {10, 10, 10});
        auto* rb = go->AddComponent<Rigidbody>();
        rb->useGravity = false;
        rb->SetVelocity({60, 0, 0});
        for (int i = 0; i < c.frames; ++i) engine->Tick(c.frame);
        // A frame time that is not a whole number of steps may leave one step (1 unit) for the
        // next frame, plus float rounding.
        constexpr float kOneStepLate = 1.01f;
        EXPECT_NEAR(go->transform()->position().x, c.expected, kOneStepLate) << c.frame;
        Object::DestroyImmediate(go);
    }
}

TEST_F(PhysicsTest, DragSlowsTheBody)
{
    GameObject* go = Box("body", {0, 0, 0}, {10, 10, 10});
    auto* rb = go->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->drag = 1.f;
    rb->SetVelocity({100, 0, 100});
    Frames(60);
    float expected = 100.f * std::pow(1.f / (1.f + Physics::kFixedDeltaTime), 60.f);
    // Sixty damped steps in floats, the solver's in x and the wrapper's in z: half a unit per
    // second on about 37.
    constexpr float kDampingRule = 0.5f;
    EXPECT_NEAR(rb->velocity().x, expected, kDampingRule);
    EXPECT_NEAR(rb->velocity().z, expected, kDampingRule);
}

TEST_F(PhysicsTest, ABodyAddedLaterTakesOverItsChildColliders)
{
    GameObject* entity = GameObject::Create("entity");
    entity->AddComponent<ContactLog>();
    Box("collider", {0, 0, 0}, {10, 10, 10}, true, entity->transform());
    Frames(1);
    auto* rb = entity->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->SetVelocity({600, 0, 0});
    Box("wall", {100, 0, 0}, {10, 100, 10});
    Frames(15);
    constexpr float kFifteenSteps = 1.f; // a tenth of one step's travel: the body made its 15 steps
    EXPECT_NEAR(entity->transform()->position().x, 150.f, kFifteenSteps); // the child moves with the body
    EXPECT_EQ(Seen(entity), Names{"wall"});
}

TEST_F(PhysicsTest, ABodyAddedAboveAStillColliderTakesItOver)
{
    GameObject* entity = GameObject::Create("entity");
    entity->AddComponent<ContactLog>();
    Box("first", {0, 0, 0}, {10, 10, 10}, true, entity->transform());
    Frames(1);
    entity->AddComponent<Rigidbody>()->isKinematic = true; // nothing moves: only the new body tells
    Frames(1);
    Box("second", {5, 0, 0}, {10, 10, 10}, false, entity->transform());
    Frames(2);
    EXPECT_TRUE(Seen(entity).empty()); // shapes of one body do not meet
}

TEST_F(PhysicsTest, DestroyingObjectsInsideAContactIsSafe)
{
    class Destroyer : public Component {
    public:
        void OnTriggerEnter(Collider& other) override
        {
            Object::DestroyImmediate(other.gameObject());
            Object::DestroyImmediate(gameObject());
        }
    };
    GameObject* a = Box("a", {0, 0, 0}, {20, 20, 20}, true);
    a->AddComponent<Destroyer>();
    Ref<GameObject> b = Box("b", {5, 0, 0}, {20, 20, 20});
    Box("c", {-5, 0, 0}, {20, 20, 20});
    Frames(3);
    EXPECT_FALSE(b);
}

} // namespace
