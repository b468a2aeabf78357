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
    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p)
    {
        m_localPosition = p;
        Moved();
    }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q)
    {
        m_localRotation = q;
        Moved();
    }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s)
    {
        m_localScale = s;
        Moved();
    }
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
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

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    void Translate(Vector3 d) { SetPosition(position() + d); }
    void Rotate(Vector3 euler) { SetLocalRotation(m_localRotation * Quaternion::Euler(euler)); }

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
    uint64_t worldVersion() const { return m_worldVersion; }
    // Changes whenever this transform or one above it gets a new parent: the chain of objects
    // above it stays the same while this does.
    uint64_t parentVersion() const { return m_parentVersion; }

private:
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();
    // World matrix and rotation, kept until something above or here moves. A kept value below
    // implies kept values on every ancestor, so marking can stop where nothing is kept.
    mutable Matrix4x4 m_world;
    mutable Matrix4x4 m_worldInverse; // kept only while m_world is: children place themselves with it
    mutable Quaternion m_worldRotation;
    mutable bool m_worldKept = false;
    mutable bool m_inverseKept = false;
    mutable bool m_rotationKept = false;
    uint64_t m_worldVersion = NextWorldVersion();
    uint64_t m_parentVersion = m_worldVersion;

    static uint64_t NextWorldVersion();
};

} // namespace engine
