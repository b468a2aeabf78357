#include "app/Modes.h"
#include "engine/Engine.h"
#include "engine/scene/Random.h"
#include <cstdio>

int RunHeadless(const CommandLine& cmd)
{
    engine::Engine eng;
    engine::Random::InitState(cmd.seed);
    const int frames = cmd.frames > 0 ? cmd.frames : cmd.fps * 2;
    const float dt = 1.f / static_cast<float>(cmd.fps);
    for (int i = 0; i < frames && !eng.quitRequested(); ++i) eng.Tick(dt);
    std::printf("zestrolla: headless, %d frames at %d fps ran; the playable run is still being built\n", frames,
                cmd.fps);
    return 0;
}
