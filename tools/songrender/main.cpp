// songrender: renders a MIDI file with a General MIDI soundfont and encodes it as MP3.
//   songrender IN.mid OUT.mp3 [--wav OUT.wav] [--soundfont FILE.sf2] [--kbps N]
// An output already rendered from the same MIDI bytes and settings is kept as it is.
#include "engine/storage/File.h"
#include "tools/songrender/MidiSequence.h"
#include "tools/songrender/Mp3Encoder.h"
#include "tools/songrender/RenderCache.h"
#include "tools/songrender/SynthRenderer.h"
#include "tools/songrender/WavWriter.h"

#include <filesystem>
#include <iostream>
#include <map>

namespace {

// An empty wav means that no WAV is written.
struct Options {
    std::string midi;
    std::string mp3;
    std::string wav;
    std::string soundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    int kbps = 192;
};

int Fail(const std::string& text)
{
    std::cerr << "songrender: " << text << "\n";
    return 1;
}

// Creates the output's folder if needed. A failure there is ignored, as happens for a plain file
// name with no folder, and the result of the write decides.
bool Save(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return engine::File::WriteAllBytes(path, bytes, &error);
}

// Returns the exit code of the program. The cache is checked before any parsing, so an unchanged
// song costs only reading the MIDI file and the keys.
int Render(const Options& options)
{
    if (options.kbps < 128 || options.kbps > 320) return Fail("--kbps must be 128 to 320");
    const auto midi = engine::File::ReadAllBytes(options.midi);
    if (!midi) return Fail("cannot read " + options.midi);
    std::vector<std::string> outputs{options.mp3};
    if (!options.wav.empty()) outputs.push_back(options.wav);
    // The key holds the settings that options can change, with the soundfont given by its path.
    // Changing the leading "v1" makes every stored key stale, which forces a new render after a
    // change to the rendering code.
    const std::string key = RenderCache::Key(*midi, "v1 " + options.soundfont + " " + std::to_string(options.kbps));
    if (RenderCache::IsFresh(outputs, key)) {
        RenderCache::Touch(outputs);
        return 0;
    }
    std::string error;
    const auto sequence = MidiSequence::Parse(*midi, error);
    // Rendering is skipped when parsing failed, so error still holds the parser's reason.
    auto samples = sequence ? SynthRenderer::Render(*sequence, options.soundfont, error) : std::nullopt;
    if (!samples) return Fail(options.midi + ": " + error);
    // Done before either file is made, so the MP3 and the WAV have the same level.
    SynthRenderer::Normalise(*samples);
    const auto mp3 = Mp3Encoder::Encode(*samples, SynthRenderer::sampleRate, options.kbps, error);
    if (!mp3 || !Save(options.mp3, *mp3, error)) return Fail(options.mp3 + ": " + error);
    if (!options.wav.empty() && !Save(options.wav, WavWriter::Write(*samples, SynthRenderer::sampleRate), error)) {
        return Fail(options.wav + ": " + error);
    }
    // Keys are stored only once all outputs are written. A run that failed earlier stores none, so
    // it can't mark a half-finished set as fresh.
    for (const auto& output : outputs) RenderCache::Store(output, key);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    std::vector<std::string> positional;
    // Maps each text option to the field it fills, so a new one needs only an entry here and a
    // field in Options.
    std::map<std::string, std::string*> named{{"--wav", &options.wav}, {"--soundfont", &options.soundfont}};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--kbps" && i + 1 < argc) {
            // Text that isn't a number gives 0, which the range check in Render turns down.
            options.kbps = std::atoi(argv[++i]);
        } else if (named.count(arg) && i + 1 < argc) {
            *named[arg] = argv[++i];
        } else {
            // Unknown options land here too, as does an option with no value after it. They raise
            // the count, so "IN.mid OUT.mp3 --kbps" has three positional words and ends in the
            // usage text.
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) {
        std::cerr << "usage: songrender IN.mid OUT.mp3 [--wav OUT.wav] [--soundfont FILE.sf2] [--kbps N]\n";
        return 2;
    }
    options.midi = positional[0];
    options.mp3 = positional[1];
    return Render(options);
}
