/*
 * Shared helpers for the song tool tests: they read JSON from the content folder named by
 * ZS_CONTENT_DIR and provide a scratch folder.
 */
#pragma once

#include "tools/songgen/SongRecipe.h"

#include <gtest/gtest.h>

#include "tests/support/ScratchDir.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// The committed recipes and a scratch folder for files the tests write.
inline std::vector<SongRecipe> CommittedRecipes()
{
    std::ifstream in(std::string(ZS_CONTENT_DIR) + "/songs/recipes.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // With exceptions turned off, unreadable text gives a discarded value instead of a throw,
    // leaving ListFromJson to refuse it.
    auto recipes = SongRecipe::ListFromJson(nlohmann::json::parse(text.str(), nullptr, false), error);
    EXPECT_TRUE(recipes) << error;
    // A failed load is recorded above and yields an empty list.
    return recipes ? *recipes : std::vector<SongRecipe>{};
}

inline nlohmann::json ContentJson(const std::string& relative)
{
    std::ifstream in(std::string(ZS_CONTENT_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

inline std::filesystem::path ScratchFolder(const std::string& name) { return zs_test::ScratchDir("-" + name); }
