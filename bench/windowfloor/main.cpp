// What the game's window costs in memory with nothing of the game in it: the engine's desktop
// platform (window, renderer, sound device) showing one full-screen picture for --seconds at the
// display's pace. Its peak is the floor under `songload`'s peak_mb: what the windowing and the
// OpenGL stack hold whatever the game draws (on the software rasteriser, most of it its libraries).
// Usage: windowfloor [--seconds S]; run it under a display, e.g.
//   xvfb-run -a taskset -c 0,1 build/release/bench/windowfloor/windowfloor
#include "ResidentBreakdown.h"
#include "engine/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {
// A camera looking at one picture the window's size, large enough to cover its whole view, so
// every frame fills every pixel.
void Build(int width, int height)
{
    auto* eye = engine::GameObject::Create("Camera");
    eye->transform()->SetPosition({0.f, 0.f, -10.f});
    eye->AddComponent<engine::Camera>()->SetFieldOfView(60.f);
    auto picture = std::make_shared<engine::Bitmap>(width, height, engine::Bitmap::Pixel{200, 120, 60, 255});
    for (int y = 0; y < height; ++y) // a gradient, so the picture is not one colour
        for (int x = 0; x < width; ++x)
            picture->Set(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255});
    auto* shown = engine::GameObject::Create("Picture");
    shown->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::Create("floor", picture, 40.f));
}
} // namespace

int main(int argc, char** argv)
{
    double seconds = 10;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc)
            seconds = std::max(1.0, std::atof(argv[++i]));
        else {
            std::fprintf(stderr, "windowfloor: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Engine eng;
    std::string error;
    auto platform = engine::DesktopPlatform::Open(eng, engine::DesktopOptions{}, &error);
    if (!platform) {
        std::fprintf(stderr, "windowfloor: no window: %s\n", error.c_str());
        return 1;
    }
    std::printf("window open: %.1f MB (%s)\n", ResidentBreakdown::StatusMb("VmRSS"),
                ResidentBreakdown::Now().Text().c_str());
    const auto size = platform->window().size();
    Build(size.x, size.y);
    double played = 0;
    while (played < seconds) played += platform->RunFrame();
    std::printf("after %.0f s of frames: %.1f MB (%s)\n", seconds, ResidentBreakdown::StatusMb("VmRSS"),
                ResidentBreakdown::Now().Text().c_str());
    std::printf("peak %.1f MB (the floor under a window run's peak; its goal is 120 MB)\n",
                ResidentBreakdown::StatusMb("VmHWM"));
    return 0;
}
