#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/scene/MainSceneBuilder.h"
#include "game/screens/LocalText.h"
#include "tests/support/ScratchDir.h"

// The main scene in the real renderer (the offscreen driver unless another is chosen) in a window
// of the given size, on a fixed frame step and without sound, its data in a scratch folder of its
// own, in `language` when one is given (the stored choice or the desktop's otherwise); ten frames
// in. Null, with the reason in `error`, when no window opens.
inline std::unique_ptr<engine::DesktopPlatform> OpenMainScene(engine::Engine& eng, int width, int height,
                                                              std::string* error, const std::string& language = {})
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Application::SetPersistentDataPath(zs_test::ScratchDir());
    if (!language.empty()) engine::PlayerPrefs::SetString(LocalText::keyLocalization, language);
    engine::DesktopOptions options;
    options.fixedStep = true;
    options.sound = false;
    options.window.width = width;
    options.window.height = height;
    auto platform = engine::DesktopPlatform::Open(eng, options, error);
    if (!platform) return nullptr;
    MainSceneBuilder::Register();
    engine::SceneManager::LoadScene(MainSceneBuilder::kSceneName);
    platform->Run(10);
    return platform;
}
