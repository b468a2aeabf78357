#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Matrix4x4.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector3.h"
#include <cstdint>
#include <string>

namespace engine {

// Position, rotation and scale of a scene object, local to its parent.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p)
    {
        localPosition_ = p;
        LocalChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q)
    {
        localRotation_ = q;
        LocalChanged();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s)
    {
        localScale_ = s;
        LocalChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    // Kept here until something here or above moves: copy it to hold it across a change.
    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    void Translate(Vector3 d) { SetPosition(position() + d); }
    void Rotate(Vector3 euler) { SetLocalRotation(localRotation_ * Quaternion::Euler(euler)); }

    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    size_t childCount() const;
    Transform* GetChild(size_t index) const;
    // A direct child by name; "a/b" walks down.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    // Copies the values of another transform (when a specialised transform replaces it).
    virtual void CopyFrom(const Transform& other);

    // The world values of this transform and everything below it must be worked out again
    // (its own values changed, or it moved in the hierarchy). `all` walks the whole subtree
    // even where a part is already marked.
    void Moved(bool all = false);
    // Changes whenever the world values here may have changed, and never repeats (not even on
    // another transform). Read it after reading a world value: any change after that gives a new one.
    uint64_t worldVersion() const { return worldVersion_; }
    // Changes whenever this transform or one above it gets a new parent: the chain of objects
    // above it stays the same while this does.
    uint64_t parentVersion() const { return parentVersion_; }

private:
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    // The locals as a matrix, kept while they stay: when only a parent moved, the world matrix is one product.
    mutable Matrix4x4 local_;
    mutable bool localKept_ = false;
    // World matrix, position and rotation, kept until something above or here moves. A kept value
    // below implies kept values on every ancestor, so marking can stop where nothing is kept.
    mutable Matrix4x4 world_;
    mutable Matrix4x4 worldInverse_; // kept only while world_ is: children place themselves with it
    mutable Vector3 worldPosition_; // a moving piece reads its place many times a frame
    mutable Quaternion worldRotation_;
    mutable bool worldKept_ = false;
    mutable bool inverseKept_ = false;
    mutable bool positionKept_ = false;
    mutable bool rotationKept_ = false;
    // Some child has kept a world value since this transform last marked its children: only then
    // does a move here walk them (a falling piece moves several times a frame, read in between).
    mutable bool childKept_ = false;
    uint64_t worldVersion_ = NextWorldVersion();
    uint64_t parentVersion_ = worldVersion_;

    void LocalChanged()
    {
        localKept_ = false;
        Moved();
    }
    static uint64_t NextWorldVersion();
};

} // namespace engine
