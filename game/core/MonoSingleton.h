#pragma once
#include "engine/scene/Find.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TypeName.h"

// A component class with one reachable instance, found or made on first access.
template <typename T>
class MonoSingleton : public engine::MonoBehaviour {
public:
    // The active one, else any loaded one (inactive too), else a new object named after T.
    static T* Instance()
    {
        if (!s_Instance) s_Instance = engine::FindObjectOfType<T>(false);
        if (!s_Instance) s_Instance = engine::FindObjectOfType<T>(true);
        if (!s_Instance) s_Instance = engine::GameObject::Create(TypeName<T>())->template AddComponent<T>();
        return s_Instance.get();
    }
    static T* Single() { return Instance(); }

    // Any instance going away takes the registered one with it; overrides call this last.
    void OnDestroy() override
    {
        if (s_Instance && s_Instance.get() != this) engine::Object::Destroy(s_Instance.get());
        s_Instance.Reset();
    }

protected:
    static inline engine::Ref<T> s_Instance;
};
