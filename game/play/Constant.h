#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventSystem.h"

// Scene-wide lookups everyone needs, cached until the cached object goes away.
class Constant {
public:
    static engine::Camera* GetMainCamera();
    // The scene object named "EventSystem".
    static engine::GameObject* EventSystem();
    // The event-system component on that object.
    static engine::EventSystem* EventSystemComponent();

private:
    static inline engine::Ref<engine::Camera> getMainCamera_;
    static inline engine::Ref<engine::GameObject> eventSystem_;
    static inline engine::Ref<engine::EventSystem> eventSystemComponent_;
};
