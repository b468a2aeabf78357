// Frame-time report of a busy scene: a 60-piece tower, 30 falling pieces, popups and the
// interface, at 540x960 with SDL's offscreen driver. Prints the median and 99th-percentile time of
// a frame's work (update and drawing, waiting for the GPU to finish), in milliseconds.
// Usage: frametime [--frames N] [--warmup N] [--samples S] [--size WxH] [--json] [--screenshot FILE]
// Without --samples the renderer picks the multisampling as the game does.
// Under `valgrind --tool=callgrind` only the measured frames are counted (a second profile file,
// ".1"): instruction counts are a steadier yardstick than times on a shared machine.
#include <algorithm>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/GlRenderer.h"
#include "tools/showcase/ShowcaseScene.h"

namespace {
double Percentile(std::vector<double> v, double p)
{
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}
} // namespace

int main(int argc, char** argv)
{
    int frames = 600, warmup = 60, samples = engine::GlRenderer::kAutoSamples, width = 540, height = 960;
    bool json = false;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc)
            frames = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--warmup" && i + 1 < argc)
            warmup = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--samples" && i + 1 < argc)
            samples = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--json")
            json = true;
        else if (arg == "--screenshot" && i + 1 < argc)
            screenshot = argv[++i];
        else if (arg == "--size" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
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
    options.window.width = width;
    options.window.height = height;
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
    // Processor time over all threads (the software rasteriser runs several): on a busy machine the
    // wall-clock figures grow with the load, this one much less.
    const std::clock_t cpuStart = std::clock();
    CALLGRIND_ZERO_STATS;
    platform->Run(frames);
    CALLGRIND_DUMP_STATS_AT("frames");
    const double cpuMs = static_cast<double>(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC / frames;
    const std::vector<double>& all = platform->frameWorkSeconds();
    const std::vector<double> measured(all.end() - frames, all.end());
    if (!screenshot.empty() && !platform->SaveScreenshot(screenshot, &error)) {
        std::fprintf(stderr, "frametime: %s\n", error.c_str());
        return 1;
    }
    samples = platform->renderer().samples();
    const double median = Percentile(measured, 0.5) * 1000.0, p99 = Percentile(measured, 0.99) * 1000.0;
    if (json) {
        std::printf(
            "{\"frames\":%d,\"multisamples\":%d,\"median_ms\":%.3f,\"p99_ms\":%.3f,\"cpu_ms_per_frame\":%.3f}\n",
            frames, samples, median, p99, cpuMs);
    } else {
        std::printf("frametime: %d frames of a busy scene at %dx%d, %dx multisampling on %s\n", frames, width, height,
                    samples, platform->renderer().deviceName().c_str());
        std::printf("  median %.2f ms, 99th percentile %.2f ms (goals on two cores: median under 5 ms, 99th percentile "
                    "under 8 ms)\n",
                    median, p99);
        std::printf("  %d draw calls, %d triangles in the last frame\n", platform->renderer().drawCalls(),
                    platform->renderer().trianglesDrawn());
        std::printf("  processor time %.2f ms per frame, all threads together\n", cpuMs);
    }
    return 0;
}
