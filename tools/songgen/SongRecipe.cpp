/*
 * Reads song recipes from JSON and refuses those with missing or unsuitable values. FromJson
 * copies the fields, then CheckRecipe tests them; ListFromJson does this for each entry and also
 * demands distinct ids. Failure comes back as an empty optional with the reason in error, and one
 * bad entry rejects the whole list.
 */
#include "tools/songgen/SongRecipe.h"

#include "engine/storage/SafeFileName.h"

#include <algorithm>
#include <array>

namespace {

// A name's position is the pitch class that KeyPitchClass returns, so the order must stay
// chromatic: "Eb" is 3. Each pitch has one accepted spelling, so "D#" is refused as unknown.
const std::array<const char*, 12> kKeys{"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
const std::array<const char*, 5> kThemes{"SNDW", "BURGER", "SUSHI", "FRUIT", "CAKE"};
const std::array<const char*, 3> kDrums{"pop", "fourfloor", "halftime"};

template <std::size_t N> bool OneOf(const std::array<const char*, N>& names, const std::string& value)
{
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return value == name; });
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Returns the first broken rule as text, or an empty string when all of them hold.
std::string CheckRecipe(const SongRecipe& r)
{
    if (!engine::SafeFileName::IsValid(r.id)) return "id \"" + r.id + "\" is not a plain file name";
    if (r.title.empty() || r.artist.empty()) return "title and artist must not be empty";
    if (!InRange(r.tempo, 90, 150)) return "tempo " + std::to_string(r.tempo) + " is not between 90 and 150";
    // This bounds the requested length only; the composed length, rounded to whole phrases, is
    // tested again in SongChart::Check.
    if (!InRange(r.lengthSeconds, 90, 180)) return "lengthSeconds is not between 90 and 180";
    if (!OneOf(kKeys, r.key)) return "unknown key \"" + r.key + "\"";
    if (r.mode != "major" && r.mode != "minor") return "mode must be \"major\" or \"minor\"";
    if (!OneOf(kThemes, r.theme)) return "unknown theme \"" + r.theme + "\"";
    if (!OneOf(kDrums, r.drums)) return "unknown drums \"" + r.drums + "\"";
    for (const int program : {r.melodyProgram, r.chordsProgram, r.bassProgram}) {
        if (!InRange(program, 0, 127)) return "instrument programs are 0 to 127";
    }
    if (!InRange(r.melodyOctave, 3, 5)) return "melodyOctave is not between 3 and 5";
    return {};
}

} // namespace

int SongRecipe::KeyPitchClass() const
{
    const auto it = std::find_if(kKeys.begin(), kKeys.end(), [&](const char* name) { return key == name; });
    // FromJson has already refused unknown keys; a recipe filled in by other means falls back to
    // 0, the pitch class of C.
    return it == kKeys.end() ? 0 : static_cast<int>(it - kKeys.begin());
}

std::optional<SongRecipe> SongRecipe::FromJson(const nlohmann::json& json, std::string& error)
{
    SongRecipe r;
    try {
        // The id is read first so that the message below can name the recipe. at() throws on a
        // missing field and get_to on a wrong type, and both end in the catch.
        json.at("id").get_to(r.id);
        json.at("title").get_to(r.title);
        json.at("artist").get_to(r.artist);
        json.at("seed").get_to(r.seed);
        json.at("tempo").get_to(r.tempo);
        json.at("key").get_to(r.key);
        json.at("mode").get_to(r.mode);
        json.at("lengthSeconds").get_to(r.lengthSeconds);
        json.at("theme").get_to(r.theme);
        const auto& instruments = json.at("instruments");
        instruments.at("melody").get_to(r.melodyProgram);
        instruments.at("chords").get_to(r.chordsProgram);
        instruments.at("bass").get_to(r.bassProgram);
        // These two may be absent and then keep the struct's defaults, 4 and "pop"; a value of the
        // wrong type still throws.
        r.melodyOctave = json.value("melodyOctave", r.melodyOctave);
        r.drums = json.value("drums", r.drums);
    } catch (const nlohmann::json::exception& e) {
        error = "recipe " + (r.id.empty() ? std::string("(no id)") : r.id) + ": " + e.what();
        return std::nullopt;
    }
    if (const std::string problem = CheckRecipe(r); !problem.empty()) {
        error = "recipe " + r.id + ": " + problem;
        return std::nullopt;
    }
    return r;
}

std::optional<std::vector<SongRecipe>> SongRecipe::ListFromJson(const nlohmann::json& json, std::string& error)
{
    // contains must come before json["songs"], since operator[] on a const object requires the key
    // to exist.
    if (!json.is_object() || !json.contains("songs") || !json["songs"].is_array()) {
        error = "recipes: expected an object with a \"songs\" array";
        return std::nullopt;
    }
    std::vector<SongRecipe> recipes;
    for (const auto& entry : json["songs"]) {
        auto recipe = FromJson(entry, error);
        if (!recipe) return std::nullopt;
        const bool duplicate = std::any_of(recipes.begin(), recipes.end(),
                                           [&](const SongRecipe& other) { return other.id == recipe->id; });
        if (duplicate) {
            error = "recipes: id " + recipe->id + " appears twice";
            return std::nullopt;
        }
        recipes.push_back(std::move(*recipe));
    }
    return recipes;
}
