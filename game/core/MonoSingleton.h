#pragma once
#include "engine/scene/Find.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TypeName.h"

// A component class with one reachable instance, found or made on first access.
template <typename T> class MonoSingleton : public engine::MonoBehaviour {
public:
    // The active one, else any loaded one (inactive too), else a new object named after T.
    static T* Instance()
    {
        if (!instance_) instance_ = engine::FindObjectOfType<T>(false);
        if (!instance_) instance_ = engine::FindObjectOfType<T>(true);
        if (!instance_) instance_ = engine::GameObject::Create(TypeName<T>())->template AddComponent<T>();
        return instance_.get();
    }
    static T* Single() { return Instance(); }

    // Any instance going away takes the registered one with it; overrides call this last.
    void OnDestroy() override
    {
        if (instance_ && instance_.get() != this) engine::Object::Destroy(instance_.get());
        instance_.Reset();
    }

protected:
    static inline engine::Ref<T> instance_;
};
