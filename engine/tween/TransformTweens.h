#pragma once
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

// Shortcut tweens of a transform. Each targets the transform (Tweens::Kill(transform)
// stops them) and reads its start value when it starts playing. Position tweens may
// snap to whole units.
Tween DOMove(Transform* t, Vector3 end, float duration, bool snapping = false);
Tween DOMoveX(Transform* t, float end, float duration, bool snapping = false);
Tween DOMoveY(Transform* t, float end, float duration, bool snapping = false);
Tween DOMoveZ(Transform* t, float end, float duration, bool snapping = false);
Tween DOLocalMove(Transform* t, Vector3 end, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* t, float end, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* t, float end, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform* t, float end, float duration, bool snapping = false);
// To the rotation given as Euler angles in degrees, the shortest way round.
Tween DORotate(Transform* t, Vector3 endEuler, float duration);
Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration);
Tween DORotateQuaternion(Transform* t, Quaternion end, float duration);
Tween DOLocalRotateQuaternion(Transform* t, Quaternion end, float duration);
// Local scale.
Tween DOScale(Transform* t, Vector3 end, float duration);
Tween DOScale(Transform* t, float end, float duration);
Tween DOScaleX(Transform* t, float end, float duration);
// Knocks the local position, Euler angles or scale by `punch` and swings back to rest.
Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f,
                      bool snapping = false);
Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
// Kills every tween targeting the transform (and sequences holding one).
int DOKill(Transform* t, bool complete = false);

} // namespace engine
