/*
 * Mirrors colliders and Rigidbodies in a Box2D world and carries motion both ways between it and
 * the transforms. Bodies are pushed before shapes, because a shape is outlined in its body's
 * space, and masses are set after both, once the fixtures exist. Removed records are first only
 * flagged; while Advance runs they stay in the lists, so its loops and the trigger pass keep valid
 * pointers. Acquire makes the single world and ReleaseIfEmpty deletes it, so a method that calls
 * the latter must do so last.
 */
#include "engine/physics/PhysicsWorld.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCaster.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LazyOutline.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeProjection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Mathf.h"
#include "engine/scene/Transform.h"
#include <algorithm>

namespace engine {

namespace {

std::unique_ptr<PhysicsWorld> g_world;

constexpr float kScale = Physics::kUnitsPerMetre;
constexpr float kStep = Physics::kFixedDeltaTime;
b2Vec2 ToMetres(Vector3 v) { return ShapeProjection::ToMetres(v); }

bool IsContinuous(CollisionDetectionMode m) { return m != CollisionDetectionMode::Discrete; }

} // namespace

PhysicsWorld* PhysicsWorld::Get() { return g_world.get(); }

PhysicsWorld& PhysicsWorld::Acquire()
{
    if (!g_world) {
        g_world.reset(new PhysicsWorld());
        // The hook looks the world up through g_world instead of capturing it, so a call after the
        // release does nothing.
        g_world->hook_ = Engine::Current().AddFrameHook(FramePhase::Physics, [](float dt) {
            if (g_world) g_world->Advance(dt);
        });
    }
    return *g_world;
}

PhysicsWorld::PhysicsWorld() : world_(ToMetres(Physics::gravity())) { world_.SetContactFilter(this); }

PhysicsWorld::~PhysicsWorld()
{
    if (Engine::Exists()) Engine::Current().RemoveFrameHook(hook_);
}

void PhysicsWorld::Add(Collider* c)
{
    // Only the record is made here; body and fixture follow at the next PushShape. It lives on the
    // heap because shapeById_ and the fixture's user data keep its address while shapes_ grows.
    auto s = std::make_unique<Shape>();
    s->collider = c;
    s->id = c->GetInstanceID();
    shapeById_[s->id] = s.get();
    shapes_.push_back(std::move(s));
}

void PhysicsWorld::Add(Rigidbody* rb) { NewBody(rb, rb->transform()); }

void PhysicsWorld::Remove(Collider* c)
{
    for (auto& s : shapes_) {
        if (s->removed || s->collider.get() != c) continue;
        // The fixture goes first, while s->body still leads to it. A lone body serves just this
        // collider and goes too; a Rigidbody's body stays for its other colliders.
        DropFixture(*s);
        if (s->body && s->body->lone && !s->body->removed) DropBody(s->body);
        s->body = nullptr;
        s->removed = true;
        shapeById_.erase(s->id);
    }
    ReleaseIfEmpty();
}

void PhysicsWorld::Remove(Rigidbody* rb)
{
    for (auto& b : bodies_)
        if (!b->removed && b->rb.get() == rb) DropBody(b.get());
    ReleaseIfEmpty();
}

PhysicsWorld::Body* PhysicsWorld::NewBody(Rigidbody* rb, Transform* tf)
{
    auto b = std::make_unique<Body>();
    b->rb = rb;
    b->lone = rb == nullptr;
    b->tf = tf;
    b2BodyDef def;
    // A Rigidbody that is not kinematic turns dynamic in its first PushBody, and that change of
    // type also hands over the velocity set so far.
    def.type = b2_kinematicBody;
    def.position = ToMetres(tf->position());
    b->body = world_.CreateBody(&def);
    b->writtenPos = tf->position();
    b->writtenRot = tf->rotation();
    Body* raw = b.get();
    if (rb) {
        bodyOf_[rb] = raw;
        LookAgainBelow(*rb); // their colliders may belong to this body now
    }
    bodies_.push_back(std::move(b));
    return raw;
}

void PhysicsWorld::LookAgainBelow(const Rigidbody& rb)
{
    GameObject* owner = rb.gameObject();
    for (auto& s : shapes_)
        if (!s->removed && s->collider &&
            (s->collider->gameObject() == owner || owner->IsAncestorOf(s->collider->gameObject())))
            s->ownerStale = true;
}

void PhysicsWorld::DropBody(Body* b)
{
    for (auto& s : shapes_) {
        if (s->body != b) continue;
        s->fixture = nullptr; // destroyed with the body
        s->castKept = false;
        s->local = {};
        LazyOutline::Forget(*s);
        // Makes CornersKept fail, so the next PushShape looks for a new owner body and builds a
        // new fixture there.
        s->shaped = false;
        s->body = nullptr;
    }
    world_.DestroyBody(b->body);
    query_.Forget();
    b->body = nullptr;
    b->removed = true;
    // Lone bodies are not in this map, and for them the search finds nothing.
    for (auto it = bodyOf_.begin(); it != bodyOf_.end(); ++it)
        if (it->second == b) {
            bodyOf_.erase(it);
            break;
        }
}

void PhysicsWorld::DropFixture(Shape& s)
{
    query_.Forget();
    if (s.fixture && s.body && s.body->body) s.body->body->DestroyFixture(s.fixture);
    s.fixture = nullptr;
    s.castKept = false;
    s.local = {};
    LazyOutline::Forget(s);
    s.shaped = false;
}

PhysicsWorld::Body* PhysicsWorld::OwnerBody(Shape& s)
{
    // The owner changes only with the chain above the collider or with the bodies in it.
    bool known = s.body && !s.body->removed && !s.ownerStale && s.ownerPath == s.collider->transform()->parentVersion();
    if (known) return s.body;
    if (Rigidbody* rb = s.collider->attachedRigidbody()) {
        auto it = bodyOf_.find(rb);
        if (it != bodyOf_.end()) return it->second;
    }
    // A lone body still on this collider's transform is used again, for instance when only a
    // parent above it changed.
    bool lone = s.body && !s.body->removed && s.body->lone && s.body->tf.get() == s.collider->transform();
    if (lone) return s.body;
    Body* b = NewBody(nullptr, s.collider->transform());
    // The pass over the bodies is already done when PushShape gets here, so the new body is pushed
    // at once.
    PushBody(*b);
    return b;
}

void PhysicsWorld::PushBody(Body& b)
{
    Transform* tf = b.tf.get();
    if (b.removed || !tf) return;
    Vector3 pos = tf->position();
    // A lone collider's body never turns (its outline is projected for it), so only a Rigidbody's
    // rotation is kept.
    Quaternion rot = b.lone ? b.writtenRot : tf->rotation();
    Rigidbody* rb = b.rb.get();
    bool dynamic = rb && !rb->isKinematic;
    b2Body* body = b.body;
    // A lone collider's body keeps the kind its collider gave it (see PushShape).
    b2BodyType type = dynamic ? b2_dynamicBody : b.lone ? body->GetType() : b2_kinematicBody;
    bool typeChanged = body->GetType() != type;
    if (typeChanged) body->SetType(type);
    if (rb) {
        body->SetGravityScale(rb->useGravity ? 1.f : 0.f);
        body->SetLinearDamping(rb->drag);
        body->SetAngularDamping(rb->angularDrag);
        body->SetBullet(IsContinuous(rb->collisionDetectionMode));
    }
    // A dynamic body is written only if its transform differs from what PullBody last recorded,
    // that is, if something else moved it; otherwise Box2D's own state stands. Other bodies follow
    // their transform each time, with zero velocity so that the step does not carry them on.
    if (!dynamic || pos != b.writtenPos || rot != b.writtenRot) {
        if (!dynamic) body->SetLinearVelocity(b2Vec2_zero), body->SetAngularVelocity(0.f);
        // The angle restarts at zero and writtenRot takes the whole rotation, which PushShape then
        // projects into the outline. Box2D's angle is thus only the turn since the last write.
        if (!(pos == b.writtenPos) || body->GetAngle() != 0.f) body->SetTransform(ToMetres(pos), 0.f);
        b.writtenPos = pos;
        b.writtenRot = rot;
        b.writtenAngle = 0.f;
    }
    if (!dynamic) return;
    // TakeVelocityChange stands first so that its flag is cleared even when the type changed too.
    // While a body is kinematic the flag stays up until it turns dynamic.
    if (rb->TakeVelocityChange() || typeChanged) {
        Vector3 v = rb->velocity();
        body->SetLinearVelocity({v.x / kScale, v.y / kScale});
        body->SetAngularVelocity(rb->angularVelocity() * Mathf::Deg2Rad);
        body->SetAwake(true);
    }
}

void PhysicsWorld::FixMass(Body& b)
{
    Rigidbody* rb = b.rb.get();
    if (b.removed || !rb || b.body->GetType() != b2_dynamicBody || b.body->GetMass() == rb->mass) return;
    b2MassData md;
    b.body->ResetMassData();
    b.body->GetMassData(&md);
    // The fixtures have density 1, so Box2D's mass follows their area. Mass and inertia are scaled
    // together: with 0.25 from the fixtures and a wanted mass of 1, f is 4 and the inertia grows
    // fourfold.
    float f = md.mass > 0.f ? rb->mass / md.mass : 1.f;
    md.mass = rb->mass;
    md.I = md.I > 0.f ? md.I * f : rb->mass * 0.01f;
    b.body->SetMassData(&md);
}

void PhysicsWorld::PushShape(Shape& s)
{
    if (s.removed || !s.collider) return;
    Collider& c = *s.collider;
    bool kept = ShapeProjection::CornersKept(s); // most shapes: nothing to read again
    if (!kept) {
        Body* owner = OwnerBody(s);
        if (owner != s.body) {
            // Must run while s.body is still the old body, which holds the fixture.
            DropFixture(s);
            if (s.body && !s.body->removed && s.body->lone) DropBody(s.body);
            s.body = owner;
        }
    }
    b2Transform xf = s.body->body->GetTransform();
    std::array<Vector3, 8> corners;
    bool rigid = !kept && ShapeProjection::MovedRigidly(s, xf, corners);
    if (kept)
        corners = s.corners;
    else if (!rigid)
        corners = c.WorldCorners();
    if (!kept) {
        s.cornersVersion = c.transform()->worldVersion();
        s.ownerStale = false;
        s.ownerPath = c.transform()->parentVersion();
        s.cornersBox = c.localBox();
    }
    bool unchanged = s.shaped && corners == s.corners && xf.p == s.shapedAt.p && xf.q.s == s.shapedAt.q.s &&
                     xf.q.c == s.shapedAt.q.c;
    // Kept until the next trigger pass, so a sync between steps loses no movement.
    s.moved = s.moved || !unchanged || s.body->body->GetType() == b2_dynamicBody;
    // If body and collider both move 100 units along x, the body moves one metre and the outline
    // in its space stays the same, so only the corners and depth range are stored.
    if (!unchanged && rigid)
        ShapeProjection::Place(s, corners, xf);
    else if (!unchanged)
        Reshape(s, corners, xf);
    if (!s.fixture) return;
    if (s.fixture->IsSensor() != c.isTrigger) {
        s.fixture->SetSensor(c.isTrigger);
        s.moved = true;
    }
    if (s.layer != c.gameObject()->layer()) {
        // Set before Refilter, because ShouldCollide reads the layer from the shape.
        s.layer = c.gameObject()->layer();
        s.fixture->Refilter();
        s.moved = true;
    }
    if (!s.body->lone) return;
    if (!c.isTrigger) LazyOutline::Build(s); // into the broad phase: Box2D reads it
    ShapeProjection::KeepLoneBody(*s.body->body, c.isTrigger);
}

void PhysicsWorld::Reshape(Shape& s, const std::array<Vector3, 8>& corners, const b2Transform& xf)
{
    ShapeProjection::Place(s, corners, xf);
    std::array<Vector2, 8> points = ShapeProjection::Project(corners, xf);
    // Out of the broad phase (a lone trigger) no proxy and no contact holds the fixture's outline: it
    // changes in place, where a new fixture each frame would cost a tilting piece its allocations,
    // and a trigger's is built only when read.
    bool inPlace = s.fixture && !s.body->body->IsEnabled();
    if (inPlace && s.collider->isTrigger && LazyOutline::Defer(s, points, xf)) {
        Reoutlined(s);
        ShapeProjection::RecordBuild(s, xf);
        return;
    }
    LazyOutline::Build(s); // the outline to compare with
    ShapeOutline local = ShapeProjection::Outline(points);
    if (local.empty()) { // edge-on or empty: takes no part
        // This also clears `shaped`, so later pushes project the collider again and it gets a
        // fixture once it has an area.
        DropFixture(s);
        return;
    }
    // The old outline stays as the base of the comparison, so a slow turn adds up until it passes
    // kSameVertex instead of slipping by in small steps.
    if (s.fixture && ShapeProjection::SameOutline(local, s.local)) return;
    if (inPlace) {
        static_cast<b2PolygonShape*>(s.fixture->GetShape())->Set(local.points.data(), local.count);
        Reoutlined(s);
    } else {
        NewFixture(s, local);
    }
    // Stored after NewFixture, whose DropFixture empties s.local.
    s.local = local;
    ShapeProjection::RecordBuild(s, xf);
}

void PhysicsWorld::Reoutlined(Shape& s)
{
    query_.Forget();
    s.castKept = false;
}

void PhysicsWorld::NewFixture(Shape& s, const ShapeOutline& local)
{
    DropFixture(s);
    Collider& c = *s.collider;
    b2PolygonShape shape;
    shape.Set(local.points.data(), local.count);
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1.f;
    def.friction = 0.6f;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&s);
    s.layer = c.gameObject()->layer();
    s.fixture = s.body->body->CreateFixture(&def);
}

void PhysicsWorld::PullBody(Body& b, float h)
{
    Rigidbody* rb = b.rb.get();
    Transform* tf = b.tf.get();
    if (b.removed || !rb || !tf || b.body->GetType() != b2_dynamicBody) return;
    b2Vec2 p = b.body->GetPosition();
    float angle = b.body->GetAngle();
    // Box2D knows no z, so its damping formula is repeated here: with drag 0.6 and a step of 1/60
    // s, a z velocity of 101 becomes 101 / 1.01 = 100.
    float vz = rb->velocity().z / (1.f + h * rb->drag);
    // Only the turn since the last write is added, about the world's z axis, so a tilt about x or
    // y is kept.
    Quaternion turn = Quaternion::AngleAxis((angle - b.writtenAngle) * Mathf::Rad2Deg, Vector3::forward());
    tf->SetPosition({p.x * kScale, p.y * kScale, b.writtenPos.z + vz * h});
    tf->SetRotation(turn * b.writtenRot);
    // Read back instead of copied from the values above: PushBody compares exactly, and rounding
    // in the transform would otherwise look like a move by the game.
    b.writtenPos = tf->position();
    b.writtenRot = tf->rotation();
    b.writtenAngle = angle;
    b2Vec2 v = b.body->GetLinearVelocity();
    rb->StoreSimulatedVelocity({v.x * kScale, v.y * kScale, vz}, b.body->GetAngularVelocity() * Mathf::Rad2Deg);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b)
{
    auto* sa = reinterpret_cast<Shape*>(a->GetUserData().pointer);
    auto* sb = reinterpret_cast<Shape*>(b->GetUserData().pointer);
    if (a->IsSensor() || b->IsSensor()) return false; // triggers are found by the trigger pass
    if (Physics::GetIgnoreLayerCollision(sa->layer, sb->layer)) return false;
    // The depth ranges include their ends: 0 to 10 and 10 to 20 still collide.
    return sa->zMin <= sb->zMax && sb->zMin <= sa->zMax;
}

void PhysicsWorld::Step()
{
    query_.Forget();
    world_.SetGravity(ToMetres(Physics::gravity()));
    for (size_t i = 0; i < bodies_.size(); ++i) PushBody(*bodies_[i]);
    for (size_t i = 0; i < shapes_.size(); ++i) {
        PushShape(*shapes_[i]);
        if (allMoved_) shapes_[i]->moved = true;
    }
    allMoved_ = false;
    // Creating a fixture makes Box2D work out the mass again, so this has to follow the shapes.
    for (size_t i = 0; i < bodies_.size(); ++i) FixMass(*bodies_[i]);
    world_.Step(kStep, 8, 3);
    for (size_t i = 0; i < bodies_.size(); ++i) PullBody(*bodies_[i], kStep);
    triggers_.Run(shapes_, shapeById_, query_);
}

void PhysicsWorld::SyncTransforms()
{
    query_.Forget();
    for (size_t i = 0; i < bodies_.size(); ++i) PushBody(*bodies_[i]);
    for (size_t i = 0; i < shapes_.size(); ++i) PushShape(*shapes_[i]);
}

void PhysicsWorld::Advance(float dt)
{
    // Keeps ReleaseIfEmpty from erasing records or deleting the world when a trigger callback
    // removes something.
    stepping_ = true;
    accumulator_ += dt;
    bool stepped = false;
    // The small tolerance lets frames that add up to a step run it despite rounding. A frame of
    // 0.04 s on an empty accumulator runs two steps and leaves about 0.0067 s for the next.
    while (accumulator_ >= kStep - 1e-7) {
        Step();
        accumulator_ -= kStep;
        stepped = true;
    }
    if (!stepped && dt > 0.f) {
        // Frames shorter than a step still see triggers that transforms moved into each
        // other, before the game moves them again (pieces at high frame rates).
        SyncTransforms();
        triggers_.Run(shapes_, shapeById_, query_);
    }
    stepping_ = false;
    ReleaseIfEmpty();
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(Vector3 center, Vector3 half, Vector3 direction, float maxDistance,
                                                int layerMask)
{
    return BoxCaster::Cast(query_, center, half, direction, maxDistance, layerMask);
}

void PhysicsWorld::Compact()
{
    // Nothing points to these any more: DropBody cleared the shapes' body pointers, and Remove
    // took the shape out of shapeById_.
    std::erase_if(shapes_, [](const auto& s) { return s->removed; });
    std::erase_if(bodies_, [](const auto& b) { return b->removed; });
}

void PhysicsWorld::ReleaseIfEmpty()
{
    if (stepping_) return;
    Compact();
    if (shapes_.empty() && bodies_.empty()) g_world.reset(); // deletes this: nothing may follow
}

} // namespace engine
