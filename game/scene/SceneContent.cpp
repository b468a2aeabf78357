/*
 * Reads the theme and view records of the main scene from two JSON files. Load runs both through
 * one helper, which fetches the text, calls the matching parser and logs whatever error it
 * reports. The parsers take plain text and return errors as a string, so they work without the
 * content folder. They differ on bad input: themes are taken as a whole or not at all, views one
 * by one.
 */
#include "game/scene/SceneContent.h"
#include "engine/log/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Resources.h"
#include "game/core/JsonNumber.h"
#include <nlohmann/json.hpp>

namespace {
// `parse` takes the text and an error string to fill. An error is logged but the list is still
// returned, so a partly readable file keeps its good records.
template <typename T, typename Parse> std::vector<T> LoadList(const char* file, Parse parse)
{
    auto text = engine::Resources::LoadText(file);
    if (!text) {
        engine::Debug::LogError(std::string("Scene content: ") + file + " is missing");
        return {};
    }
    std::string error;
    auto list = parse(*text, error);
    if (!error.empty()) engine::Debug::LogError(std::string("Scene content: ") + file + ": " + error);
    return list;
}
} // namespace

engine::Prefab SceneContent::ModelPrefab(const std::string& model)
{
    // The name is captured by value because the template can run long after the caller's string is
    // gone.
    return {model, [model](engine::GameObject& root) { root.AddComponent<engine::MeshRenderer>(model); }};
}

std::vector<FoodInfoInTypeTheme> SceneContent::ParseThemes(const std::string& text, std::string& error)
{
    try {
        // One bad record throws out of the whole conversion, so the result is then empty.
        return nlohmann::json::parse(text).at("listFoodInfoInTypeTheme").get<std::vector<FoodInfoInTypeTheme>>();
    } catch (const std::exception& e) {
        error = e.what();
        return {};
    }
}

// An unknown kind skips that record and is noted in `error`. An exception, such as a missing
// "typeEntity", stops the reading but keeps the views collected before it.
std::vector<ViewBlock> SceneContent::ParseViews(const std::string& text, std::string& error)
{
    std::vector<ViewBlock> out;
    try {
        const auto doc = nlohmann::json::parse(text);
        for (const auto& j : doc.at("listAllView")) {
            ViewBlock v;
            v.typeEntityStr = j.value("typeEntityStr", "");
            auto kind = AllTypeEntityFromString(j.at("typeEntity").get<std::string>());
            if (!kind) {
                error += "unknown kind '" + j.at("typeEntity").get<std::string>() + "'; ";
                continue;
            }
            v.typeEntity = *kind;
            std::string model = j.value("viewEntity", "");
            // Without a model name the view keeps its default, empty prefab.
            if (!model.empty()) v.viewEntity = ModelPrefab(model);
            // Set before the optional members are read, so a record without them sits at height 0
            // in its natural size.
            v.positionYInView = 0.f;
            v.scaleInView = 1.f;
            JsonNumber::ReadMember(j, "positionYInView", v.positionYInView);
            JsonNumber::ReadMember(j, "scaleInView", v.scaleInView);
            out.push_back(std::move(v));
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    return out;
}

SceneContent SceneContent::Load()
{
    SceneContent c;
    c.themes = LoadList<FoodInfoInTypeTheme>("themes.json", ParseThemes);
    c.views = LoadList<ViewBlock>("views.json", ParseViews);
    return c;
}
