/*
 * Sets up the scene shared by the tests of windows that appear over a run. SetUp resets global
 * input and storage first, then adds the back button, the sound, a log of pause announcements, the
 * ads and the windows, and runs one frame so that they start. Tests call Playing to put the run
 * under way, Seconds to pass time, and read pauses to see what was announced and in which order.
 */
#pragma once
#include "engine/input/Input.h"
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/GUIUpStars.h"
#include "game/screens/AndroidBackButton.h"
#include "game/screens/GUIContinueModal.h"
#include "game/screens/GUIModalPause.h"
#include "game/screens/GUIStartModal.h"
#include "game/screens/LocalText.h"
#include "tests/game/FrameWithSoundFixture.h"
#include "tests/game/screens/WindowAdsStage.h"
#include "tests/support/ScratchDir.h"
#include <string>
#include <utility>
#include <vector>

// A run's frame with a playing song, the start prompt, the continue offer and the pause
// window built bare (labels and buttons without pictures), and the English texts.
class RunWindowsFixture : public FrameWithSoundFixture {
protected:
    void SetUp() override
    {
        FrameWithSoundFixture::SetUp();
        engine::Input::Reset();
        engine::Application::SetPersistentDataPath(zs_test::ScratchDir());
        // Stored before LocalText is created, so the component finds the language when it starts.
        engine::PlayerPrefs::SetString(LocalText::keyLocalization, "English");
        engine::GameObject::Create("LocalText")->AddComponent<LocalText>();
        back = frame->AddComponent<AndroidBackButton>();
        AddSound();
        // Twenty seconds of stereo sound at 44100 samples a second. Playing starts 6 s in, which
        // leaves about 14 s before the clip could end by itself and be mistaken for a stopped
        // song.
        sound->audioSource->SetClip(engine::AudioClip::Create("song", 20 * 44100, 2, 44100));
        // Each announcement is kept as a (pause, rewind) pair, so tests can check the number of
        // calls as well as their values.
        game->actionOnPause.Add(this, "log", [this](bool pause, bool rewind) { pauses.push_back({pause, rewind}); });
        ads.Build();
        prompt = engine::GameObject::Create("StartModal")->AddComponent<GUIStartModal>();
        BuildContinue();
        BuildPause();
        Frames(1);
    }
    void TearDown() override
    {
        engine::Input::Reset();
        // The scene goes first, while the audio listener and the preferences its components may
        // use are still there.
        EngineFixture::TearDown();
        engine::AudioListener::Shutdown();
        engine::PlayerPrefs::Close();
        WindowAdsStage::TearDown();
    }
    template <typename T> T* Part(const std::string& name)
    {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    engine::Button* ButtonWith(const std::string& name)
    {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::Image>();
        return go->AddComponent<engine::Button>();
    }
    void BuildContinue()
    {
        auto* go = engine::GameObject::Create("Continue");
        // Inactive until every part is assigned, so the component does not start with null fields.
        go->SetActive(false);
        offer = go->AddComponent<GUIContinueModal>();
        offer->ToAlphaGroup = go->AddComponent<engine::CanvasGroup>();
        offer->panelContinueGame = go->AddComponent<engine::RectTransform>();
        offer->btnContinueGame = ButtonWith("video");
        offer->btnNoThanks = ButtonWith("noThanks");
        offer->textNoThanks = Part<engine::Text>("noThanksText");
        offer->textScore = Part<engine::Text>("score");
        offer->textCompleted = Part<engine::Text>("completed");
        offer->imgTime = Part<engine::Image>("ring");
        offer->imgVideo = Part<engine::Image>("videoIcon");
        go->SetActive(true);
    }
    void BuildPause()
    {
        auto* go = engine::GameObject::Create("Pause");
        go->SetActive(false);
        pause = go->AddComponent<GUIModalPause>();
        // The visible window is a child of the object carrying the pause component. Hiding it
        // therefore leaves the component active and able to open it again.
        auto* window = engine::GameObject::Create("PauseWindow", go->transform());
        pause->FadeWindow = window->AddComponent<engine::CanvasGroup>();
        pause->viewBlockPause = window->AddComponent<engine::RectTransform>();
        pause->btnYes = ButtonWith("yes");
        pause->btnNo = ButtonWith("no");
        pause->btnClose = ButtonWith("close");
        go->SetActive(true);
    }
    // A run under way: the song plays from 6 s in.
    void Playing()
    {
        game->isPlayGame = true;
        sound->audioSource->Play();
        sound->audioSource->SetTime(6.f);
    }
    // Converts seconds to frames at 60 a second. Adding a half rounds to the nearest frame: 0.3 s
    // gives 18.5, cut to 18. Without it, a product just under a whole number would lose a frame.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

    AndroidBackButton* back = nullptr;
    GUIStartModal* prompt = nullptr;
    GUIContinueModal* offer = nullptr;
    GUIModalPause* pause = nullptr;
    std::vector<std::pair<bool, bool>> pauses;
    WindowAdsStage ads;
};
