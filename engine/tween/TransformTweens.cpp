/*
 * Builds ready-made tweens for a transform's position, rotation and scale. The public functions
 * choose a matching read and write pair, in world or local space, and hand it to one of the
 * private builders or straight to TweenTarget, which makes the tween. No state is kept here, so
 * tweens running on one transform meet only in the transform itself: whichever writes a component
 * last decides what it shows.
 */
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

namespace {

// These wrappers give the transform's members the Read and Write signatures. A pair has to stay in
// one space: reading local and writing world would displace a child of a moved parent, on the
// untweened axes too.
Vector3 World(const Transform& t) { return t.position(); }
void SetWorld(Transform& t, const Vector3& v) { t.SetPosition(v); }
Vector3 Local(const Transform& t) { return t.localPosition(); }
void SetLocal(Transform& t, const Vector3& v) { t.SetLocalPosition(v); }

using Read = Vector3 (*)(const Transform&);
using Write = void (*)(Transform&, const Vector3&);

// One axis of a position; the other two are read fresh each frame so that tweens
// of different axes can run side by side.
Tween MoveAxis(Transform* t, Read read, Write write, int axis, float end, float duration, bool snapping)
{
    // Captures by value, because the tween calls this after MoveAxis has returned.
    auto get = [read, axis](const Transform& tr) {
        const Vector3 p = read(tr);
        return axis == 0 ? p.x : (axis == 1 ? p.y : p.z);
    };
    auto set = [read, write, axis](Transform& tr, float v) {
        Vector3 p = read(tr);
        (axis == 0 ? p.x : (axis == 1 ? p.y : p.z)) = v;
        write(tr, p);
    };
    // The tweened value is a single float, so snapping rounds this axis and leaves the other two
    // as they are. SetSnapping returns a reference, which is copied into the returned handle.
    return TweenTarget::Property<Transform, float>(t, get, set, end, duration, "move").SetSnapping(snapping);
}

// Writes all three components at each step, so an axis tween running beside it competes for its
// axis and the later write wins. Snapping affects all three.
Tween Move(Transform* t, Read read, Write write, Vector3 end, float duration, bool snapping)
{
    return TweenTarget::Property<Transform, Vector3>(t, read, write, end, duration, "move").SetSnapping(snapping);
}

Tween Turn(Transform* t, bool local, Quaternion end, float duration)
{
    // The one flag picks the space for both reading and writing, which keeps the pair matched.
    auto get = [local](const Transform& tr) { return local ? tr.localRotation() : tr.rotation(); };
    auto set = [local](Transform& tr, const Quaternion& q) { local ? tr.SetLocalRotation(q) : tr.SetRotation(q); };
    return TweenTarget::Property<Transform, Quaternion>(t, get, set, end, duration, "rotate");
}

Vector3 Scale(const Transform& t) { return t.localScale(); }
void SetScale(Transform& t, const Vector3& v) { t.SetLocalScale(v); }

} // namespace

Tween DOMove(Transform* t, Vector3 end, float d, bool snap) { return Move(t, World, SetWorld, end, d, snap); }
Tween DOMoveX(Transform* t, float end, float d, bool snap) { return MoveAxis(t, World, SetWorld, 0, end, d, snap); }
Tween DOMoveY(Transform* t, float end, float d, bool snap) { return MoveAxis(t, World, SetWorld, 1, end, d, snap); }
Tween DOMoveZ(Transform* t, float end, float d, bool snap) { return MoveAxis(t, World, SetWorld, 2, end, d, snap); }
Tween DOLocalMove(Transform* t, Vector3 end, float d, bool snap) { return Move(t, Local, SetLocal, end, d, snap); }
Tween DOLocalMoveX(Transform* t, float end, float d, bool snap)
{
    return MoveAxis(t, Local, SetLocal, 0, end, d, snap);
}
Tween DOLocalMoveY(Transform* t, float end, float d, bool snap)
{
    return MoveAxis(t, Local, SetLocal, 1, end, d, snap);
}
Tween DOLocalMoveZ(Transform* t, float end, float d, bool snap)
{
    return MoveAxis(t, Local, SetLocal, 2, end, d, snap);
}

// The angles become a quaternion before the tween is made, and a quaternion holds an orientation,
// not a number of turns: 450 degrees about one axis ends like 90, and 360 like 0.
Tween DORotate(Transform* t, Vector3 euler, float d) { return Turn(t, false, Quaternion::Euler(euler), d); }
Tween DOLocalRotate(Transform* t, Vector3 euler, float d) { return Turn(t, true, Quaternion::Euler(euler), d); }
Tween DORotateQuaternion(Transform* t, Quaternion end, float d) { return Turn(t, false, end, d); }
Tween DOLocalRotateQuaternion(Transform* t, Quaternion end, float d) { return Turn(t, true, end, d); }

Tween DOScale(Transform* t, Vector3 end, float d)
{
    return TweenTarget::Property<Transform, Vector3>(t, Scale, SetScale, end, d, "scale");
}
// The end is a target for all axes, not a factor: a scale of (1, 4, 1) with end 2 goes to (2, 2,
// 2), so y shrinks.
Tween DOScale(Transform* t, float end, float d) { return DOScale(t, Vector3(end, end, end), d); }
// Snapping is off because whole-number steps would make a scale from 1 to 2 jump.
Tween DOScaleX(Transform* t, float end, float d) { return MoveAxis(t, Scale, SetScale, 0, end, d, false); }

Tween DOPunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity, bool snap)
{
    // Works on the local position, so a moving parent still carries the transform along during the
    // punch.
    return TweenTarget::Punch<Transform, Vector3>(t, Local, SetLocal, punch, d, vibrato, elasticity, "punch")
        .SetSnapping(snap);
}

Tween DOPunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity)
{
    auto get = [](const Transform& tr) { return tr.localEulerAngles(); };
    auto set = [](Transform& tr, const Vector3& e) { tr.SetLocalEulerAngles(e); };
    return TweenTarget::Punch<Transform, Vector3>(t, get, set, punch, d, vibrato, elasticity, "punch");
}

Tween DOPunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity)
{
    return TweenTarget::Punch<Transform, Vector3>(t, Scale, SetScale, punch, d, vibrato, elasticity, "punch");
}

int DOKill(Transform* t, bool complete) { return Tweens::Kill(t, complete); }

} // namespace engine
