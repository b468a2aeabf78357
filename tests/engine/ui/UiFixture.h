#pragma once
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

// A 1060x1880-pixel screen with a canvas at the reference resolution (scale about 1) and an event system.
class UiFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        engine::Screen::SetSize(1060, 1880);
        input = std::make_unique<engine::ScriptedInput>(*engine);
        auto* root = engine::GameObject::Create("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::RectTransform>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override
    {
        input.reset();
        engine::Screen::Reset();
        EngineFixture::TearDown();
    }
    // A child rectangle of `parent` (the canvas when null) at a centre-anchored position and size.
    engine::RectTransform* Box(const char* name, engine::Vector2 position, engine::Vector2 size,
                               engine::RectTransform* parent = nullptr)
    {
        auto* go = engine::GameObject::Create(name, (parent ? parent->transform() : canvas->transform()));
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        return rt;
    }
    // Screen pixels of a canvas point.
    engine::Vector2 Screen(engine::Vector2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }
    void Tap(engine::Vector2 canvasPoint)
    {
        engine::Input::QueueTouchDown(0, Screen(canvasPoint));
        Frames(1);
        engine::Input::QueueTouchUp(0, Screen(canvasPoint));
        Frames(1);
    }

    std::unique_ptr<engine::ScriptedInput> input;
    engine::Canvas* canvas = nullptr;
};
