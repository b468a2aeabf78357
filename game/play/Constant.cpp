/*
 * Fetches the camera, the event-system object and its component on first use, and again once a
 * cached reference tests empty; the component is reached through EventSystem(), and is null
 * without that object.
 */
#include "game/play/Constant.h"
#include "engine/scene/Find.h"

engine::Camera* Constant::GetMainCamera()
{
    if (!getMainCamera_) getMainCamera_ = engine::Camera::main();
    return getMainCamera_.get();
}

engine::GameObject* Constant::EventSystem()
{
    if (!eventSystem_) eventSystem_ = engine::FindGameObject("EventSystem");
    return eventSystem_.get();
}

engine::EventSystem* Constant::EventSystemComponent()
{
    if (!eventSystemComponent_) {
        engine::GameObject* holder = EventSystem();
        eventSystemComponent_ = holder ? holder->GetComponent<engine::EventSystem>() : nullptr;
    }
    return eventSystemComponent_.get();
}
