// Frame-time report of a busy scene: a 60-piece tower, 30 falling pieces, popups and the
// interface, at 540x960 with SDL's offscreen driver. Prints the median and 99th-percentile time of
// a frame's work (update and drawing, waiting for the GPU to finish), in milliseconds.
// Usage: frametime [--frames N] [--warmup N] [--samples S] [--json]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "tools/showcase/ShowcaseScene.h"

namespace {
double Percentile(std::vector<double> v, double p)
{
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}
}  // namespace

int main(int argc, char** argv)
{
    int frames = 600, warmup = 60, samples = 4;
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--warmup" && i + 1 < argc) warmup = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--samples" && i + 1 < argc) samples = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--json") json = true;
        else {
            std::fprintf(stderr, "frametime: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Engine eng;
    engine::DesktopOptions options;
    options.fixedStep = true;
    options.sound = false;
    options.finishFrames = true;
    options.multisamples = samples;
    std::string error;
    auto platform = engine::DesktopPlatform::Open(eng, options, &error);
    if (!platform) {
        std::fprintf(stderr, "frametime: %s\n", error.c_str());
        return 1;
    }
    ShowcaseScene scene;
    ShowcaseSettings busy;
    busy.towerPieces = 60;
    busy.fallingPieces = 30;
    busy.popups = 9;
    busy.followTouch = false;
    scene.Build(busy);
    platform->Run(warmup);
    platform->Run(frames);
    const std::vector<double>& all = platform->frameWorkSeconds();
    const std::vector<double> measured(all.end() - frames, all.end());
    const double median = Percentile(measured, 0.5) * 1000.0, p99 = Percentile(measured, 0.99) * 1000.0;
    if (json) {
        std::printf("{\"frames\":%d,\"multisamples\":%d,\"median_ms\":%.3f,\"p99_ms\":%.3f}\n", frames, samples, median, p99);
    } else {
        std::printf("frametime: %d frames of a busy scene at 540x960, %dx multisampling\n", frames, samples);
        std::printf("  median %.2f ms, 99th percentile %.2f ms (target: median under 8 ms)\n", median, p99);
    }
    return 0;
}
