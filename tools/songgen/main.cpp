// songgen: composes songs from their recipes, writing a MIDI file and a note chart per song.
//   songgen --recipe ONE.json --midi OUT.mid --chart OUT.bin
//   songgen --recipes recipes.json --out DIR      (DIR/songs/<id>.mid, DIR/Resources/MusicBin/<id>.bin)
#include "tools/songgen/SongFiles.h"

#include "engine/storage/File.h"

#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

namespace {

// Returns 2, so a wrongly formed command line can be told apart from a failed run, which ends in
// 1.
int Usage()
{
    std::cerr << "usage: songgen --recipe ONE.json --midi OUT.mid --chart OUT.bin\n"
                 "       songgen --recipes recipes.json --out DIR\n";
    return 2;
}

// Prints its own message on both failures, so a caller that gets nothing back has no more to
// report.
std::optional<nlohmann::json> ReadJson(const std::string& path)
{
    const auto text = engine::File::ReadAllText(path);
    if (!text) {
        std::cerr << "songgen: cannot read " << path << "\n";
        return std::nullopt;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value instead of a throw,
    // which the next check catches.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        std::cerr << "songgen: " << path << " is not valid JSON\n";
        return std::nullopt;
    }
    return json;
}

bool WriteOne(const SongRecipe& recipe, const std::string& midi, const std::string& chart)
{
    std::string error;
    if (!SongFiles::Write(recipe, midi, chart, error)) {
        std::cerr << "songgen: " << error << "\n";
        return false;
    }
    return true;
}

// The single-song form is tested first, so it wins when the flags of both forms are given. Flags
// that neither form knows are ignored.
int Run(const std::map<std::string, std::string>& args)
{
    std::string error;
    if (args.count("--recipe") && args.count("--midi") && args.count("--chart")) {
        const auto json = ReadJson(args.at("--recipe"));
        const auto recipe = json ? SongRecipe::FromJson(*json, error) : std::nullopt;
        if (!recipe) {
            // When ReadJson failed, its message is already out and error is still empty, so only a
            // recipe fault is printed here.
            if (json) std::cerr << "songgen: " << error << "\n";
            return 1;
        }
        return WriteOne(*recipe, args.at("--midi"), args.at("--chart")) ? 0 : 1;
    }
    if (args.count("--recipes") && args.count("--out")) {
        const auto json = ReadJson(args.at("--recipes"));
        const auto recipes = json ? SongRecipe::ListFromJson(*json, error) : std::nullopt;
        if (!recipes) {
            if (json) std::cerr << "songgen: " << error << "\n";
            return 1;
        }
        const std::string out = args.at("--out");
        bool ok = true;
        for (const auto& recipe : *recipes) {
            // WriteOne stands left of && so that it runs for every recipe, even after one has
            // failed. A single failure still keeps ok false to the end.
            ok = WriteOne(recipe, out + "/songs/" + recipe.id + ".mid",
                          out + "/Resources/MusicBin/" + recipe.id + ".bin") &&
                 ok;
        }
        return ok ? 0 : 1;
    }
    return Usage();
}

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> args;
    // Arguments are taken as flag and value pairs, and a repeated flag keeps its last value. An
    // even argc means a word was left without a partner: "--recipe" alone gives argc 2 and ends in
    // the usage text.
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    if (argc % 2 == 0) return Usage();
    return Run(args);
}
