#include "engine/physics/PhysicsWorld.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConvexPolygon.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Mathf.h"
#include "engine/scene/Transform.h"
#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

std::unique_ptr<PhysicsWorld> g_world;

constexpr float kScale = Physics::kUnitsPerMetre;
constexpr float kStep = Physics::kFixedDeltaTime;
constexpr float kSameVertex = 1e-4f; // metres
constexpr float kMinArea = 1e-6f; // square metres
// Beyond this (in units) rounding in the corners could reach kSameVertex, so a shape there is
// always outlined afresh rather than trusted to have only moved.
constexpr float kRigidReach = 4000.f;
// Up to this many shapes on the layers a query looks at, they are tested one by one.
constexpr size_t kFewShapes = 24;

b2Vec2 ToMetres(Vector3 v) { return {v.x / kScale, v.y / kScale}; }

struct FixtureQuery : b2QueryCallback {
    std::vector<b2Fixture*>& found;
    explicit FixtureQuery(std::vector<b2Fixture*>& into) : found(into) { found.clear(); }
    bool ReportFixture(b2Fixture* f) override
    {
        found.push_back(f);
        return true;
    }
};

bool SameVertices(const std::vector<b2Vec2>& a, const std::vector<b2Vec2>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].x - b[i].x) > kSameVertex || std::fabs(a[i].y - b[i].y) > kSameVertex) return false;
    return true;
}

bool IsContinuous(CollisionDetectionMode m) { return m != CollisionDetectionMode::Discrete; }

// The object whose components hear about a contact of `c`.
GameObject* ContactOwner(Collider& c)
{
    Rigidbody* rb = c.attachedRigidbody();
    return rb ? rb->gameObject() : c.gameObject();
}

void DeliverTrigger(const Ref<Collider>& receiver, const Ref<Collider>& other)
{
    if (!receiver || !other) return;
    GameObject* owner = ContactOwner(*receiver);
    std::vector<Ref<Component>> listeners;
    for (const auto& c : owner->components()) listeners.emplace_back(c.get());
    for (auto& ref : listeners) {
        if (!other) return;
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->OnTriggerEnter(*other);
    }
}

} // namespace

PhysicsWorld* PhysicsWorld::Get() { return g_world.get(); }

PhysicsWorld& PhysicsWorld::Acquire()
{
    if (!g_world) {
        g_world.reset(new PhysicsWorld());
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
        s->local.clear();
        s->shaped = false;
        s->body = nullptr;
    }
    world_.DestroyBody(b->body);
    layersKept_ = false;
    b->body = nullptr;
    b->removed = true;
    for (auto it = bodyOf_.begin(); it != bodyOf_.end(); ++it)
        if (it->second == b) {
            bodyOf_.erase(it);
            break;
        }
}

void PhysicsWorld::DropFixture(Shape& s)
{
    layersKept_ = false;
    if (s.fixture && s.body && s.body->body) s.body->body->DestroyFixture(s.fixture);
    s.fixture = nullptr;
    s.castKept = false;
    s.local.clear();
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
    bool lone = s.body && !s.body->removed && s.body->lone && s.body->tf.get() == s.collider->transform();
    if (lone) return s.body;
    Body* b = NewBody(nullptr, s.collider->transform());
    PushBody(*b);
    return b;
}

void PhysicsWorld::PushBody(Body& b)
{
    Transform* tf = b.tf.get();
    if (b.removed || !tf) return;
    Vector3 pos = tf->position();
    Quaternion rot = tf->rotation();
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
    if (!dynamic || pos != b.writtenPos || rot != b.writtenRot) {
        if (!dynamic) body->SetLinearVelocity(b2Vec2_zero), body->SetAngularVelocity(0.f);
        if (!(pos == b.writtenPos) || body->GetAngle() != 0.f) body->SetTransform(ToMetres(pos), 0.f);
        b.writtenPos = pos;
        b.writtenRot = rot;
        b.writtenAngle = 0.f;
    }
    if (!dynamic) return;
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
    float f = md.mass > 0.f ? rb->mass / md.mass : 1.f;
    md.mass = rb->mass;
    md.I = md.I > 0.f ? md.I * f : rb->mass * 0.01f;
    b.body->SetMassData(&md);
}

bool PhysicsWorld::CornersKept(const Shape& s) const
{
    const Collider& c = *s.collider;
    return s.shaped && !s.ownerStale && s.cornersVersion == c.transform()->worldVersion() &&
           s.cornersBox == c.localBox();
}

void PhysicsWorld::PushShape(Shape& s)
{
    if (s.removed || !s.collider) return;
    Collider& c = *s.collider;
    bool kept = CornersKept(s); // most shapes: nothing to read again
    if (!kept) {
        Body* owner = OwnerBody(s);
        if (owner != s.body) {
            DropFixture(s);
            if (s.body && !s.body->removed && s.body->lone) DropBody(s.body);
            s.body = owner;
        }
    }
    b2Transform xf = s.body->body->GetTransform();
    std::array<Vector3, 8> corners;
    bool rigid = !kept && MovedRigidly(s, xf, corners);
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
    if (!unchanged && rigid)
        Place(s, corners, xf);
    else if (!unchanged)
        Reshape(s, corners, xf);
    if (!s.fixture) return;
    if (s.fixture->IsSensor() != c.isTrigger) {
        s.fixture->SetSensor(c.isTrigger);
        s.moved = true;
    }
    if (s.layer != c.gameObject()->layer()) {
        s.layer = c.gameObject()->layer();
        s.fixture->Refilter();
        s.moved = true;
    }
    if (s.body->lone) KeepLoneBody(*s.body->body, c.isTrigger);
}

void PhysicsWorld::KeepLoneBody(b2Body& body, bool trigger)
{
    // A lone trigger pushes nothing and meets nothing in the solver, and its contacts are found
    // by the trigger pass: a static body kept out of the broad phase (disabled) costs the step
    // nothing, and moving it costs no proxy update.
    b2BodyType type = trigger ? b2_staticBody : b2_kinematicBody;
    if (body.GetType() != type) body.SetType(type);
    if (body.IsEnabled() == trigger) body.SetEnabled(!trigger);
}

template <typename F> void PhysicsWorld::WalkPose(const Shape& s, F&& take)
{
    const Transform* bodyTf = s.body->tf.get();
    bool below = true;
    for (const Transform* t = s.collider->transform(); t; t = t->parent()) {
        below = below && t != bodyTf;
        Quaternion q = t->localRotation();
        Vector3 k = t->localScale();
        for (float v : {q.x, q.y, q.z, q.w, k.x, k.y, k.z}) take(v);
        if (!below) continue;
        Vector3 p = t->localPosition();
        for (float v : {p.x, p.y, p.z}) take(v);
    }
}

bool PhysicsWorld::MovedRigidly(const Shape& s, const b2Transform& xf, std::array<Vector3, 8>& corners) const
{
    const Collider& c = *s.collider;
    if (!s.fixture || s.builtBox != c.localBox()) return false;
    if (xf.q.s != s.builtAngle.s || xf.q.c != s.builtAngle.c) return false;
    size_t i = 0;
    bool same = true;
    WalkPose(s, [&](float v) {
        same = same && i < s.builtPose.size() && s.builtPose[i] == v;
        ++i;
    });
    if (!same || i != s.builtPose.size()) return false;
    // Same rotation and scale all the way up: the corners are where the box's span puts them
    // around the new place, as the world matrix would give them.
    // A collider on the body's own object is where PushBody just found the body.
    Vector3 at = s.body->tf.get() == c.transform() ? s.body->writtenPos : c.transform()->position();
    // position() keeps nothing on this transform itself: reading its rotation does, so that its
    // world version moves on with the next change (the corners are known by that version).
    c.transform()->rotation();
    auto near = [](float v) { return std::fabs(v) <= kRigidReach; };
    if (!near(xf.p.x * kScale) || !near(xf.p.y * kScale)) return false;
    for (size_t k = 0; k < corners.size(); ++k) {
        corners[k] = s.builtSpan[k] + at;
        if (!near(corners[k].x) || !near(corners[k].y)) return false;
    }
    return true;
}

void PhysicsWorld::Place(Shape& s, const std::array<Vector3, 8>& corners, const b2Transform& xf)
{
    s.corners = corners;
    s.shapedAt = xf;
    s.shaped = true;
    s.zMin = 1e30f, s.zMax = -1e30f;
    for (Vector3 corner : corners) s.zMin = std::min(s.zMin, corner.z), s.zMax = std::max(s.zMax, corner.z);
}

void PhysicsWorld::Reshape(Shape& s, const std::array<Vector3, 8>& corners, const b2Transform& xf)
{
    Place(s, corners, xf);
    std::vector<Vector2> pts;
    for (Vector3 corner : corners) {
        b2Vec2 p = b2MulT(xf, ToMetres(corner));
        pts.push_back({p.x, p.y});
    }
    std::vector<Vector2> hull = ConvexPolygon::Hull(pts, b2_linearSlop);
    if (hull.size() < 3 || ConvexPolygon::Area(hull) < kMinArea) { // edge-on or empty: takes no part
        DropFixture(s);
        return;
    }
    std::vector<b2Vec2> local;
    for (Vector2 p : hull) local.push_back({p.x, p.y});
    if (s.fixture && SameVertices(local, s.local)) return;
    DropFixture(s);
    Collider& c = *s.collider;
    b2PolygonShape shape;
    shape.Set(local.data(), static_cast<int32>(local.size()));
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1.f;
    def.friction = 0.6f;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&s);
    s.layer = c.gameObject()->layer();
    s.fixture = s.body->body->CreateFixture(&def);
    s.local = std::move(local);
    s.builtPose.clear();
    WalkPose(s, [&](float v) { s.builtPose.push_back(v); });
    Matrix4x4 world = c.transform()->localToWorldMatrix();
    std::array<Vector3, 8> box = c.LocalCorners();
    for (size_t k = 0; k < box.size(); ++k) s.builtSpan[k] = world.MultiplyVector(box[k]);
    s.builtBox = c.localBox();
    s.builtAngle = xf.q;
}

void PhysicsWorld::PullBody(Body& b, float h)
{
    Rigidbody* rb = b.rb.get();
    Transform* tf = b.tf.get();
    if (b.removed || !rb || !tf || b.body->GetType() != b2_dynamicBody) return;
    b2Vec2 p = b.body->GetPosition();
    float angle = b.body->GetAngle();
    float vz = rb->velocity().z / (1.f + h * rb->drag);
    Quaternion turn = Quaternion::AngleAxis((angle - b.writtenAngle) * Mathf::Rad2Deg, Vector3::forward());
    tf->SetPosition({p.x * kScale, p.y * kScale, b.writtenPos.z + vz * h});
    tf->SetRotation(turn * b.writtenRot);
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
    if (a->IsSensor() || b->IsSensor()) return false; // triggers are found by ReportTriggers
    if (Physics::GetIgnoreLayerCollision(sa->layer, sb->layer)) return false;
    return sa->zMin <= sb->zMax && sb->zMin <= sa->zMax;
}

std::vector<b2Vec2> PhysicsWorld::WorldVertices(const Shape& s) const
{
    const auto* poly = static_cast<const b2PolygonShape*>(s.fixture->GetShape());
    b2Transform xf = s.body->body->GetTransform();
    std::vector<b2Vec2> out;
    for (int i = 0; i < poly->m_count; ++i) out.push_back(b2Mul(xf, poly->m_vertices[i]));
    return out;
}

const std::vector<Vector2>& PhysicsWorld::CastOutline(Shape& s, Vector3 half) const
{
    b2Transform xf = s.body->body->GetTransform();
    bool kept = s.castKept && s.castHalfX == half.x && s.castHalfY == half.y && xf.p == s.castAt.p &&
                xf.q.s == s.castAt.q.s && xf.q.c == s.castAt.q.c;
    if (kept) return s.castOutline;
    std::vector<Vector2> grown; // the shape widened by the cast box
    for (b2Vec2 v : WorldVertices(s))
        for (int k = 0; k < 4; ++k)
            grown.push_back({v.x * kScale + ((k & 1) ? half.x : -half.x), v.y * kScale + ((k & 2) ? half.y : -half.y)});
    s.castOutline = ConvexPolygon::Hull(std::move(grown));
    s.castNormals = ConvexPolygon::EdgeNormals(s.castOutline);
    s.castAt = xf;
    s.castHalfX = half.x, s.castHalfY = half.y;
    s.castKept = true;
    return s.castOutline;
}

bool PhysicsWorld::Overlap(const Shape& a, const Shape& b) const
{
    b2DistanceInput in;
    in.proxyA.Set(a.fixture->GetShape(), 0);
    in.proxyB.Set(b.fixture->GetShape(), 0);
    in.transformA = a.body->body->GetTransform();
    in.transformB = b.body->body->GetTransform();
    in.useRadii = false; // the shapes as the scene gives them, without Box2D's skin
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance < 10.f * b2_epsilon;
}

bool PhysicsWorld::MayTouch(const Shape& a, const Shape& b) const
{
    if (&a == &b || b.removed || !b.fixture || a.body == b.body) return false;
    if (!a.fixture->IsSensor() && !b.fixture->IsSensor()) return false;
    if (Physics::GetIgnoreLayerCollision(a.layer, b.layer)) return false;
    return a.zMin <= b.zMax && b.zMin <= a.zMax;
}

const LayerIndex& PhysicsWorld::Layers()
{
    if (layersKept_) return layers_;
    layers_.Clear();
    for (const auto& s : shapes_)
        if (!s->removed && s->fixture) layers_.Add(s->layer, s->fixture, BoxOf(*s), InTree(*s));
    layersKept_ = true;
    return layers_;
}

template <typename F> void PhysicsWorld::ForEachNear(b2AABB box, uint32_t mask, F&& visit)
{
    const LayerIndex& layers = Layers();
    if (!layers.Cut(box, mask)) return;
    auto shape = [&](b2Fixture* f) { visit(*reinterpret_cast<Shape*>(f->GetUserData().pointer)); };
    if (layers.Count(mask) <= kFewShapes) return layers.ForEachMeeting(box, mask, false, shape);
    FixtureQuery q(found_);
    world_.QueryAABB(&q, box);
    for (b2Fixture* f : found_) shape(f);
    layers.ForEachMeeting(box, mask, true, shape); // the lone triggers, which the tree does not hold
}

bool PhysicsWorld::InTree(const Shape& s) { return s.body->body->IsEnabled(); }

b2AABB PhysicsWorld::BoxOf(const Shape& s)
{
    if (InTree(s)) return s.fixture->GetAABB(0);
    b2AABB box; // as Box2D fits a proxy to a body that was placed, not moved through a step
    s.fixture->GetShape()->ComputeAABB(&box, s.body->body->GetTransform(), 0);
    return box;
}

void PhysicsWorld::ReportTriggers()
{
    std::vector<std::pair<int, int>>& now = now_;
    now.clear();
    // Pairs of shapes that kept still keep their state; only moved shapes look around.
    for (auto key : touching_) {
        auto a = shapeById_.find(key.first), b = shapeById_.find(key.second);
        if (a == shapeById_.end() || b == shapeById_.end()) continue;
        Shape& sa = *a->second;
        if (sa.removed || !sa.fixture || sa.moved || b->second->moved || !MayTouch(sa, *b->second)) continue;
        now.push_back(key);
    }
    for (size_t i = 0; i < shapes_.size(); ++i) {
        Shape& m = *shapes_[i];
        if (m.removed || !m.fixture || !m.moved) continue;
        ForEachNear(BoxOf(m), Physics::CollisionMask(m.layer), [&](Shape& o) {
            if (o.moved && o.id < m.id) return; // both moved: looked at from the other side
            if (MayTouch(m, o) && Overlap(m, o)) now.push_back(std::minmax(m.id, o.id));
        });
    }
    std::sort(now.begin(), now.end());
    std::vector<std::pair<int, int>> fresh;
    std::set_difference(now.begin(), now.end(), touching_.begin(), touching_.end(), std::back_inserter(fresh));
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> meet;
    for (auto key : fresh) meet.emplace_back(shapeById_[key.first]->collider, shapeById_[key.second]->collider);
    touching_.swap(now);
    for (auto& shape : shapes_) shape->moved = false;
    for (auto& [a, b] : meet) {
        DeliverTrigger(a, b);
        DeliverTrigger(b, a);
    }
}

void PhysicsWorld::Step()
{
    layersKept_ = false;
    world_.SetGravity(ToMetres(Physics::gravity()));
    for (size_t i = 0; i < bodies_.size(); ++i) PushBody(*bodies_[i]);
    for (size_t i = 0; i < shapes_.size(); ++i) {
        PushShape(*shapes_[i]);
        if (allMoved_) shapes_[i]->moved = true;
    }
    allMoved_ = false;
    for (size_t i = 0; i < bodies_.size(); ++i) FixMass(*bodies_[i]);
    world_.Step(kStep, 8, 3);
    for (size_t i = 0; i < bodies_.size(); ++i) PullBody(*bodies_[i], kStep);
    ReportTriggers();
}

void PhysicsWorld::SyncTransforms()
{
    layersKept_ = false;
    for (size_t i = 0; i < bodies_.size(); ++i) PushBody(*bodies_[i]);
    for (size_t i = 0; i < shapes_.size(); ++i) PushShape(*shapes_[i]);
}

void PhysicsWorld::Advance(float dt)
{
    stepping_ = true;
    accumulator_ += dt;
    bool stepped = false;
    while (accumulator_ >= kStep - 1e-7) {
        Step();
        accumulator_ -= kStep;
        stepped = true;
    }
    if (!stepped && dt > 0.f) {
        // Frames shorter than a step still see triggers that transforms moved into each
        // other, before the game moves them again (pieces at high frame rates).
        SyncTransforms();
        ReportTriggers();
    }
    stepping_ = false;
    ReleaseIfEmpty();
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(Vector3 center, Vector3 half, Vector3 direction, float maxDistance,
                                                int layerMask)
{
    Vector3 dir = direction.normalized();
    Vector2 flat{dir.x, dir.y};
    float flatLen = flat.magnitude();
    if (flatLen < 1e-6f || maxDistance <= 0.f) return std::nullopt;
    flat = flat / flatLen;
    float reach = maxDistance * flatLen;
    Vector2 from{center.x, center.y}, to = from + flat * reach;
    b2AABB box;
    box.lowerBound = {(std::min(from.x, to.x) - half.x) / kScale, (std::min(from.y, to.y) - half.y) / kScale};
    box.upperBound = {(std::max(from.x, to.x) + half.x) / kScale, (std::max(from.y, to.y) + half.y) / kScale};
    std::optional<RaycastHit> best;
    int bestId = 0;
    ForEachNear(box, static_cast<uint32_t>(layerMask), [&](Shape& s) {
        if (s.removed || !s.fixture || !s.collider || !((static_cast<uint32_t>(layerMask) >> s.layer) & 1u)) return;
        if (s.zMin > center.z + half.z || center.z - half.z > s.zMax) return;
        const std::vector<Vector2>& outline = CastOutline(s, half);
        auto entry = ConvexPolygon::RayEntry(outline, s.castNormals, from, flat, reach);
        if (!entry) return;
        float distance = entry->distance / flatLen;
        // Of hits at the same distance, the collider made first: the same whichever way it was found.
        if (best && (distance > best->distance || (distance == best->distance && s.id > bestId))) return;
        Vector2 at = from + flat * entry->distance;
        best = RaycastHit{s.collider.get(), distance, {at.x, at.y, center.z}, {entry->normal.x, entry->normal.y, 0.f}};
        bestId = s.id;
    });
    return best;
}

void PhysicsWorld::Compact()
{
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
