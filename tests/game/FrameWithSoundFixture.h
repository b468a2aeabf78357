#pragma once
#include "engine/audio/AudioListener.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/scene/GameObject.h"
#include "game/core/UpdateManager.h"
#include "game/music/SoundController.h"
#include "game/run/MainLogic.h"
#include "support/EngineFixture.h"
#include <memory>

// The frame the screens run in: the dispatcher and the game controller on one object,
// and a sound controller playing on the simulated audio clock.
class FrameWithSoundFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ASSERT_TRUE(engine::AudioListener::Use(std::make_shared<engine::HeadlessAudioDevice>()));
        UpdateManager::UpdateThis.Clear();
        frame = engine::GameObject::Create("Frame");
        frame->AddComponent<UpdateManager>();
        game = frame->AddComponent<MainLogic>();
    }
    // Made after the caller's own frame components, so the subscription order stays theirs.
    void AddSound() { sound = engine::GameObject::Create("Sound")->AddComponent<SoundController>(); }

    engine::GameObject* frame = nullptr;
    MainLogic* game = nullptr;
    SoundController* sound = nullptr;
};
