#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/core/DPPoolSceneObject.h"
#include "game/play/MultiScore.h"

// A popup as the scene makes it: the text with its outline and the coin picture.
inline engine::Prefab PopupTemplate()
{
    return {"MultiScore", [](engine::GameObject& root) {
                auto* popup = root.AddComponent<MultiScore>();
                auto* label = engine::GameObject::Create("text", root.transform());
                popup->text = label->AddComponent<engine::Text>();
                popup->outline = label->AddComponent<engine::Outline>();
                popup->imgMoney = engine::GameObject::Create("coin", root.transform())->AddComponent<engine::Image>();
            }};
}

// The score controller's pool of popups.
inline DPPoolSceneObject* MakePopupPool()
{
    DPPoolSettings settings;
    settings.Template = PopupTemplate();
    return engine::GameObject::Create("Pool")->AddComponent<DPPoolSceneObject>(settings);
}
