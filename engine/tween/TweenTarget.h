#pragma once
#include "engine/log/Debug.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include <string>

namespace engine {

// Builds the shortcut tweens on scene objects: the object is the tween's target (for
// Tweens::Kill(object)), and the tween goes quiet once the object is destroyed.
class TweenTarget {
public:
    template <typename Obj> static std::function<bool()> AliveCheck(Obj* obj)
    {
        return [ref = Ref<Obj>(obj)] { return static_cast<bool>(ref); };
    }

    // A property given by getter and setter members, e.g. &Transform::position, &Transform::SetPosition.
    template <typename Obj, typename T, typename Get, typename Set>
    static Tween Property(Obj* obj, Get get, Set set, T end, float duration, const char* what)
    {
        if (!Present(obj, what)) return {};
        return Tweens::To([obj, get] { return static_cast<T>(get(*obj)); }, [obj, set](const T& v) { set(*obj, v); },
                          end, duration)
            .SetTarget(obj, AliveCheck(obj));
    }

    template <typename Obj, typename T, typename Get, typename Set>
    static Tween Punch(Obj* obj, Get get, Set set, T punch, float duration, int vibrato, float elasticity,
                       const char* what)
    {
        if (!Present(obj, what)) return {};
        return Tweens::Punch([obj, get] { return static_cast<T>(get(*obj)); }, [obj, set](const T& v) { set(*obj, v); },
                             punch, duration, vibrato, elasticity)
            .SetTarget(obj, AliveCheck(obj));
    }

private:
    template <typename Obj> static bool Present(Obj* obj, const char* what)
    {
        if (obj != nullptr && Ref<Obj>(obj)) return true;
        Debug::LogWarning(std::string("Tweens: ") + what + " on a missing object; nothing tweened");
        return false;
    }
};

} // namespace engine
