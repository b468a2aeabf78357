#pragma once
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/UpdateManager.h"

// The usual stage of a play test: a phone-sized screen, a fresh frame dispatcher and the main
// camera in front of the play plane, where the scene puts it.
inline engine::Camera* StagePlayCamera()
{
    engine::Screen::SetSize(540, 960);
    UpdateManager::UpdateThis.Clear();
    UpdateManager::Instance();
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0.f, 0.f, -550.f});
    return cam->AddComponent<engine::Camera>();
}
