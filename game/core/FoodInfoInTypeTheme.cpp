/*
 * Converts a theme's food settings to and from JSON. Reading starts from defaults, overwrites them
 * with the members present and throws on an unknown theme or kind, so a bad value cannot become an
 * enum. Writing uses names for kinds and a number for the theme, a form the reader accepts.
 */
#include "game/core/FoodInfoInTypeTheme.h"
#include "game/core/JsonNumber.h"
#include <stdexcept>

namespace {
// Accepts a kind as a number or as a name; a value that is neither makes get throw.
AllTypeEntity KindFrom(const nlohmann::json& j)
{
    if (j.is_number()) {
        const auto number = JsonNumber::Read<int32_t>(j, "entity kind");
        if (number < 0 || number >= kAllTypeEntityCount)
            throw std::runtime_error("unknown entity kind " + std::to_string(number));
        return static_cast<AllTypeEntity>(number);
    }
    auto kind = AllTypeEntityFromString(j.get<std::string>());
    if (!kind) throw std::runtime_error("unknown entity kind '" + j.get<std::string>() + "'");
    return *kind;
}
} // namespace

void from_json(const nlohmann::json& j, FoodInfoInTypeTheme& f)
{
    // Clears a reused object; otherwise the middle kinds would be appended to its old list.
    f = FoodInfoInTypeTheme{};
    int32_t theme = 0;
    JsonNumber::ReadMember(j, "typeTheme", theme);
    if (theme < 0 || theme >= kTypeThemeCount) throw std::runtime_error("unknown theme " + std::to_string(theme));
    f.typeTheme = static_cast<TypeTheme>(theme);
    // Indexing a const json object by a missing key is undefined, so contains must come first.
    if (j.contains("UpTypeEntity")) f.UpTypeEntity = KindFrom(j["UpTypeEntity"]);
    if (j.contains("downTypeEntity")) f.downTypeEntity = KindFrom(j["downTypeEntity"]);
    for (const auto& k : j.value("midlleListTypeEntity", nlohmann::json::array()))
        f.midlleListTypeEntity.push_back(KindFrom(k));
    JsonNumber::ReadMember(j, "heightFood", f.heightFood);
    // Needs two entries; at throws if the array is shorter.
    if (j.contains("angelMinMax"))
        f.angelMinMax = {JsonNumber::Read<float>(j["angelMinMax"].at(0), "angelMinMax"),
                         JsonNumber::Read<float>(j["angelMinMax"].at(1), "angelMinMax")};
    f.deltaXMax = 10;
    JsonNumber::ReadMember(j, "deltaXMax", f.deltaXMax);
}

void to_json(nlohmann::json& j, const FoodInfoInTypeTheme& f)
{
    nlohmann::json mids = nlohmann::json::array();
    for (auto k : f.midlleListTypeEntity) mids.push_back(ToString(k));
    j = nlohmann::json{{"typeTheme", static_cast<int32_t>(f.typeTheme)},
                       {"UpTypeEntity", ToString(f.UpTypeEntity)},
                       {"midlleListTypeEntity", mids},
                       {"downTypeEntity", ToString(f.downTypeEntity)},
                       {"heightFood", f.heightFood},
                       {"angelMinMax", {f.angelMinMax.x, f.angelMinMax.y}},
                       {"deltaXMax", f.deltaXMax}};
}
