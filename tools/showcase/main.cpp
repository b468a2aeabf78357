// Shows the showcase scene in a window; with --screenshot renders it off screen into a PNG.
// Usage: showcase [--theme SNDW|BURGER|SUSHI|FRUIT|CAKE] [--frames N] [--screenshot FILE]
//                 [--until-release] [--report FILE]
//   --until-release  ends 10 frames after touch 0 (the left mouse button) is let go
//   --report FILE    writes the plate's final screen x (pixels) to FILE
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "tools/showcase/ShowcaseScene.h"

int main(int argc, char** argv)
{
    ShowcaseSettings settings;
    std::string screenshot, report;
    int frames = 0;
    bool untilRelease = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--theme" && hasValue)
            settings.theme = argv[++i];
        else if (arg == "--frames" && hasValue)
            frames = std::atoi(argv[++i]);
        else if (arg == "--screenshot" && hasValue)
            screenshot = argv[++i];
        else if (arg == "--report" && hasValue)
            report = argv[++i];
        else if (arg == "--until-release")
            untilRelease = true;
        else {
            std::fprintf(stderr, "showcase: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    engine::Engine eng;
    engine::DesktopOptions options;
    options.window.title = "Zestrolla showcase";
    options.sound = false;
    options.fixedStep = !screenshot.empty() && !untilRelease;
    std::string error;
    auto platform = engine::DesktopPlatform::Open(eng, options, &error);
    if (!platform) {
        std::fprintf(stderr, "showcase: %s\n", error.c_str());
        return 1;
    }
    ShowcaseScene scene;
    scene.Build(settings);
    if (untilRelease) {
        // Run until the drag is over (or the frame limit), then a few frames more.
        int after = -1;
        for (int ran = 0; (frames <= 0 || ran < frames) && after != 0 && !eng.quitRequested(); ++ran) {
            platform->Run(1);
            const bool released =
                engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
            if (released && after < 0) after = 10;
            if (after > 0) --after;
        }
    } else {
        platform->Run(frames);
    }
    if (!screenshot.empty() && !platform->SaveScreenshot(screenshot, &error)) {
        std::fprintf(stderr, "showcase: %s\n", error.c_str());
        return 1;
    }
    if (!report.empty()) {
        const engine::Vector3 p = scene.camera->WorldToScreenPoint(scene.plate->transform()->position());
        std::ofstream(report) << p.x << "\n";
    }
    return 0;
}
