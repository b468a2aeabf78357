#pragma once
#include "engine/scene/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Component;
}

// An object's place in its parent, whether it hangs on the interface (its rectangle's
// position) or in the scene (its transform's local position).
class LocalPlace {
public:
    static engine::Vector3 Get(const engine::Component* c);
    static void Set(engine::Component* c, engine::Vector3 at);
    static engine::Tween MoveTo(engine::Component* c, engine::Vector3 to, float duration);
};
