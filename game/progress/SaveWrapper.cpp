/*
 * Turns the catalogue into JSON text and back, with parse and type errors reported as an empty
 * result instead of an exception.
 */
#include "game/progress/SaveWrapper.h"

std::string SaveWrapper::ToJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["listOnePlateTrackInfo"] = listOnePlateTrackInfo;
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw and the save
    // would fail.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<SaveWrapper> SaveWrapper::FromJson(const std::string& text, std::string* error)
{
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        // Throws when the member is missing or the root is not an object, which ends in the
        // handler below.
        const auto list = json.at("listOnePlateTrackInfo");
        if (!list.is_array())
            throw nlohmann::json::type_error::create(302, "listOnePlateTrackInfo is not an array", &list);
        SaveWrapper wrapper;
        wrapper.listOnePlateTrackInfo = list.get<std::vector<OnePlateTrackInfo>>();
        return wrapper;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}
