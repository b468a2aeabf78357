/*
 * Works out world position, rotation and scale from local values up the parent chain, and keeps
 * the results until something moves. Readers fill the kept values lazily and mark the parent's
 * childKept_; setters convert world values to local ones and end in Moved, which discards what is
 * no longer true. The hierarchy itself lives in GameObject, so parent and child queries go through
 * it.
 */
#include "engine/scene/Transform.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Transform* Transform::parent() const
{
    GameObject* p = gameObject()->parentObject();
    return p ? p->transform() : nullptr;
}

const Matrix4x4& Transform::localToWorldMatrix() const
{
    if (worldKept_) return world_;
    if (!localKept_) {
        local_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localKept_ = true;
    }
    Transform* p = parent();
    // Asking the parent first fills the matrices of the whole chain above, which upholds the rule
    // that a kept value here implies kept values on the ancestors.
    world_ = p ? p->localToWorldMatrix() * local_ : local_;
    worldKept_ = true;
    if (p) p->childKept_ = true;
    return world_;
}

// Goes through localToWorldMatrix, so a kept inverse implies a kept world matrix. Moved relies on
// this when its early exit does not test inverseKept_.
const Matrix4x4& Transform::worldToLocalMatrix() const
{
    if (inverseKept_) return worldInverse_;
    worldInverse_ = localToWorldMatrix().inverse();
    inverseKept_ = true;
    return worldInverse_;
}

// One counter serves all transforms, which is what keeps a version from turning up on two of them.
uint64_t Transform::NextWorldVersion()
{
    static uint64_t last = 0;
    return ++last;
}

void Transform::Moved(bool all)
{
    // Nothing kept here means nothing kept below either, so the walk can end. The version may stay
    // too, as no world value was kept since the last change.
    if (!all && !worldKept_ && !positionKept_ && !rotationKept_) return;
    worldKept_ = inverseKept_ = positionKept_ = rotationKept_ = false;
    worldVersion_ = NextWorldVersion();
    if (all) parentVersion_ = worldVersion_; // only a new parent (or copied values) walks all
    if (!all && !childKept_) return;
    // Cleared before the walk; a child that is read again later sets it again.
    childKept_ = false;
    GameObject* go = gameObject();
    if (!go) return;
    for (size_t i = 0; i < go->childCount(); ++i)
        if (Transform* t = go->child(i)->transform()) t->Moved(all);
}

// Takes the translation column if the matrix is kept; otherwise it transforms the local position
// by the parent alone, which spares composing this transform's own matrix after each small move.
// Under an unrotated parent at x 10 with scale 2, local x 2 gives world x 14.
Vector3 Transform::position() const
{
    if (worldKept_) return {world_.at(0, 3), world_.at(1, 3), world_.at(2, 3)};
    if (positionKept_) return worldPosition_;
    Transform* p = parent();
    worldPosition_ = p ? p->TransformPoint(localPosition_) : localPosition_;
    positionKept_ = true;
    if (p) p->childKept_ = true;
    return worldPosition_;
}

void Transform::SetPosition(Vector3 pos)
{
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(pos) : pos);
}

Quaternion Transform::rotation() const
{
    if (rotationKept_) return worldRotation_;
    Transform* p = parent();
    worldRotation_ = p ? p->rotation() * localRotation_ : localRotation_;
    rotationKept_ = true;
    if (p) p->childKept_ = true;
    return worldRotation_;
}

void Transform::SetRotation(Quaternion q)
{
    Transform* p = parent();
    // Undoes the parent's rotation on the left, so that parent rotation times local rotation gives
    // q again.
    SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * q : q);
}

// A product per axis up the chain, computed anew on each call. It ignores rotations between the
// levels, so skew from a rotated child under an uneven scale does not show in it.
Vector3 Transform::lossyScale() const
{
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

// A parent axis scaled to zero cannot be undone; the value is then passed through instead of
// becoming infinite or NaN.
static float SafeDivide(float a, float b) { return b == 0.f ? a : a / b; }

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    GameObject* self = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == self->parentObject()) return;
    // Attaching below itself would close a loop, and the walks up the parent chain would not end.
    if (target && (target == self || self->IsAncestorOf(target))) {
        Debug::LogError("Cannot make '" + self->name() + "' a child of its own descendant '" + target->name() + "'");
        return;
    }
    // World values must be read before detaching, as they depend on the old parent.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    Scene* scene = self->scene();
    auto owned = self->DetachFromOwner();
    self->AttachTo(target, scene ? scene : SceneManager::GetActiveScene(), std::move(owned));
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent of 2 becomes local 3. Without worldPositionStays the
        // local values stay and the object takes its place relative to the new parent.
        SetLocalScale({SafeDivide(scale.x, ps.x), SafeDivide(scale.y, ps.y), SafeDivide(scale.z, ps.z)});
    }
    self->RefreshActiveState();
}

Transform* Transform::root() const
{
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

size_t Transform::childCount() const { return gameObject()->childCount(); }

// The index is unsigned, so a negative number passed in wraps to a huge one and ends in the error
// branch.
Transform* Transform::GetChild(size_t index) const
{
    if (index >= childCount()) {
        Debug::LogError("Transform child out of bounds on '" + gameObject()->name() + "'");
        return nullptr;
    }
    return gameObject()->child(index)->transform();
}

Transform* Transform::Find(const std::string& path) const
{
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (size_t i = 0; i < childCount(); ++i) {
        GameObject* c = gameObject()->child(i);
        if (c->name() != head) continue;
        if (slash == std::string::npos) return c->transform();
        // Siblings may share a name: for "a/b", a first "a" without a "b" does not end the search,
        // and the next "a" is tried.
        if (Transform* deeper = c->transform()->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject()->IndexInOwner(); }
void Transform::SetSiblingIndex(int index) { gameObject()->MoveInOwner(index); }
void Transform::SetAsLastSibling() { gameObject()->MoveInOwner(1 << 30); }

// Counts the transform itself as its own child; a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const
{
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren()
{
    while (childCount() > 0) GetChild(childCount() - 1)->SetParent(nullptr);
}

void Transform::CopyFrom(const Transform& other)
{
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    localKept_ = false;
    // The full walk also renews parentVersion_ throughout the subtree, so holders of a cached
    // parent chain look it up again.
    Moved(true);
}

} // namespace engine
