#pragma once
#include "engine/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TypeName.h"

namespace Quorvex::Utils {

// A component class with one reachable instance, found in the scene or made as "[@Name]".
template <typename T> class SingletonMono : public engine::MonoBehaviour {
public:
    static T* Instance()
    {
        if (!singleton) singleton = engine::FindObjectOfType<T>();
        if (!singleton) singleton = engine::GameObject::Create("[@" + TypeName<T>() + "]")->template AddComponent<T>();
        return singleton.get();
    }
    // Nothing while the game is not running.
    static T* instance() { return engine::Engine::Exists() ? Instance() : nullptr; }
    static bool IsInstanceValid() { return static_cast<bool>(singleton); }

    // Content set-up: a freshly placed component names its object after the class.
    void Reset() { gameObject()->SetName(TypeName<T>()); }

protected:
    static inline engine::Ref<T> singleton;
};

} // namespace Quorvex::Utils
