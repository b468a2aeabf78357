#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How one song is made: everything the composer needs, from content/songs/recipes.json.
struct SongRecipe {
    std::string id;
    std::string title;
    std::string artist;
    std::uint64_t seed = 0;
    int tempo = 120;
    std::string key = "C";
    std::string mode = "major";
    int lengthSeconds = 120;
    std::string theme = "BURGER";
    int melodyProgram = 0;
    int chordsProgram = 0;
    int bassProgram = 33;
    int melodyOctave = 4;
    std::string drums = "pop";

    // Pitch class of the key, 0 (C) to 11 (B).
    int KeyPitchClass() const;

    // The recipe, or nothing with the reason in error.
    static std::optional<SongRecipe> FromJson(const nlohmann::json& json, std::string& error);
    // Every recipe of a recipes file ({"songs": [...]}), or nothing with the reason in error.
    static std::optional<std::vector<SongRecipe>> ListFromJson(const nlohmann::json& json, std::string& error);
};
