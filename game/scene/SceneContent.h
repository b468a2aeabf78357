#pragma once
#include "game/core/FoodInfoInTypeTheme.h"
#include "game/core/ViewBlock.h"
#include <string>
#include <vector>

// The content the main scene is built from: the theme records and one view record
// per entity kind, read from the content folder.
struct SceneContent {
    std::vector<FoodInfoInTypeTheme> themes;
    std::vector<ViewBlock> views;

    // Missing or broken files are logged and leave their list empty.
    static SceneContent Load();
    static std::vector<FoodInfoInTypeTheme> ParseThemes(const std::string& text, std::string& error);
    static std::vector<ViewBlock> ParseViews(const std::string& text, std::string& error);
    // A template that shows the named procedural model.
    static engine::Prefab ModelPrefab(const std::string& model);
};
