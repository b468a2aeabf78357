#include "game/play/Constant.h"
#include "engine/scene/Find.h"

engine::Camera* Constant::GetMainCamera()
{
    if (!_getMainCamera) _getMainCamera = engine::Camera::main();
    return _getMainCamera.get();
}

engine::GameObject* Constant::EventSystem()
{
    if (!_eventSystem) _eventSystem = engine::FindGameObject("EventSystem");
    return _eventSystem.get();
}

engine::EventSystem* Constant::EventSystemComponent()
{
    if (!_eventSystemComponent) {
        engine::GameObject* holder = EventSystem();
        _eventSystemComponent = holder ? holder->GetComponent<engine::EventSystem>() : nullptr;
    }
    return _eventSystemComponent.get();
}
