/*
 * Sets up the data folder, the song and the headless settings first, then creates the engine,
 * loads the main scene and ticks until the song list is ready. Callers therefore get a scene they
 * can play at once, or an exception.
 */
#include "bench/runframe/BenchScene.h"
#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Application.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/scene/MainSceneBuilder.h"
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

BenchScene::BenchScene(const std::string& song, uint64_t seed)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The process id keeps benchmarks running side by side apart; a leftover folder with the same
    // name is cleared first.
    data_ = fs::temp_directory_path() / ("zs-bench-" + std::to_string(::getpid()));
    fs::remove_all(data_);
    fs::create_directories(data_);
    PlaceSong(song);
    engine::Application::SetPersistentDataPath(data_.string());
    engine::Application::SetHeadless(true);
    engine::Debug::SetEchoToStderr(false);
    engine_ = std::make_unique<engine::Engine>();
    engine::Random::InitState(seed);
    MainSceneBuilder::Register();
    engine::SceneManager::LoadScene(MainSceneBuilder::kSceneName);
    if (!TickUntil([] { return PlayerInfoManager::inst && PlayerInfoManager::inst->allTrakAdd(); }, 30.f))
        throw std::runtime_error("the song list did not load");
}

BenchScene::~BenchScene()
{
    // The engine goes before the folder it works in, and the error code overload keeps a failed
    // removal from throwing out of the destructor.
    engine_.reset();
    std::error_code ignored;
    fs::remove_all(data_, ignored);
}

void BenchScene::Tick(int frames)
{
    for (int i = 0; i < frames; ++i) engine_->Tick(kFrameSeconds);
}

// A song the server offers is put where a finished download would have left it.
void BenchScene::PlaceSong(const std::string& song) const
{
    fs::path served = fs::path(ZS_BENCH_SERVED_SONGS) / (song + ".mp3");
    if (fs::exists(served)) fs::copy_file(served, data_ / served.filename());
}
