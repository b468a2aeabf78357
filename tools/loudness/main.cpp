// loudness <clip.mp3> [--factor-second N] [--delta-max-beat F] [--factor-scale F]
// Decodes the clip, runs the syncer's analysis in a headless scene and prints its
// log lines on stdout.
#include "game/music/AudioSyncer.h"

#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

int Usage()
{
    std::cerr << "usage: loudness <clip.mp3> [--factor-second N] [--delta-max-beat F] [--factor-scale F]\n";
    return 2;
}

// Accepts the text only if strtof consumes all of it: "0.8" passes, while "0.8x" and an empty
// argument fail. The number is written to out even on failure, so a caller must not use it then.
bool ReadFloat(const char* text, float& out)
{
    char* end = nullptr;
    out = std::strtof(text, &end);
    return end != text && *end == '\0';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        return Usage();
    }
    float factorSecond = 4.f;
    float deltaMaxBeat = 0.8f;
    float factorScale = 0.0001f;
    for (int i = 2; i < argc; ++i) {
        const std::string flag = argv[i];
        float* target = flag == "--factor-second"    ? &factorSecond
                        : flag == "--delta-max-beat" ? &deltaMaxBeat
                        : flag == "--factor-scale"   ? &factorScale
                                                     : nullptr;
        // An unknown flag, a flag without a value and a malformed number all end in the usage
        // text. The bounds test comes before ++i, so argv is not read past its last argument.
        if (target == nullptr || i + 1 >= argc || !ReadFloat(argv[++i], *target)) {
            return Usage();
        }
    }
    std::string error;
    auto clip = engine::AudioClip::LoadFromFile(argv[1], &error);
    if (!clip) {
        std::cerr << "loudness: " << error << "\n";
        return 1;
    }
    engine::Engine engine;
    bool failed = false;
    engine::Debug::SetEchoToStderr(false);
    // The callback refers to the local failed, so it is taken off again before main returns. One
    // error line is enough to make the exit code 1.
    engine::Debug::SetCapture([&](engine::LogLevel level, const std::string& line) {
        failed |= level == engine::LogLevel::Error;
        (level == engine::LogLevel::Error ? std::cerr : std::cout) << line << "\n";
    });
    // No frame is run here: the fields are filled in by hand and GetSamples is called directly, so
    // they must be set before that call.
    auto* syncer = engine::GameObject::Create("AudioSyncer")->AddComponent<AudioSyncer>();
    syncer->factorSecond = factorSecond;
    syncer->deltaMaxBeat = deltaMaxBeat;
    syncer->factorScale = factorScale;
    syncer->audioClip = clip;
    syncer->parent = engine::GameObject::Create("Bars")->transform();
    syncer->oneCell = {"OneCell", [](engine::GameObject&) {}};
    syncer->GetSamples();
    engine::Debug::SetCapture(nullptr);
    return failed ? 1 : 0;
}
