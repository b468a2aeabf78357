/*
 * Reads the song catalogue from JSON and hands it to the player data and the title table. Load
 * fetches the text and logs failures, Parse turns it into a value or an error, and ApplyTo copies
 * that value out, leaving the catalogue itself unchanged.
 */
#include "game/progress/ContentCatalogue.h"

#include "engine/log/Debug.h"
#include "engine/storage/Resources.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/progress/TrackTitles.h"

std::optional<ContentCatalogue> ContentCatalogue::Parse(const std::string& text, std::string* error)
{
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        ContentCatalogue catalogue;
        // at() throws on a missing key, so all four keys must be there; a wrong type throws as
        // well. The half-filled catalogue is local and goes no further.
        catalogue.builtInTrackIds = json.at("builtInTrackIds").get<std::vector<std::string>>();
        catalogue.defaultTrackId = json.at("defaultTrackId").get<std::string>();
        catalogue.listOnePlateTrackInfo = json.at("listOnePlateTrackInfo").get<std::vector<OnePlateTrackInfo>>();
        catalogue.titles = json.at("titles").get<std::map<std::string, std::string>>();
        return catalogue;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<ContentCatalogue> ContentCatalogue::Load()
{
    const auto text = engine::Resources::LoadText(kResource);
    if (!text) {
        engine::Debug::LogError(std::string("ContentCatalogue: no ") + kResource + " in the content folder");
        return std::nullopt;
    }
    std::string error;
    auto catalogue = Parse(*text, &error);
    if (!catalogue)
        engine::Debug::LogError(std::string("ContentCatalogue: ") + kResource + " does not parse: " + error);
    return catalogue;
}

void ContentCatalogue::ApplyTo(PlayerInfoManager& manager) const
{
    // Replaces the manager's whole list, so progress held in its entries must be put in after this
    // call.
    manager.listOnePlateTrackInfo = listOnePlateTrackInfo;
    manager.builtInTrackIds = builtInTrackIds;
    manager.defaultTrackId = defaultTrackId;
    TrackTitles::Set(titles);
}
