#include "game/core/FoodInfoInTypeTheme.h"
#include <stdexcept>

namespace {
AllTypeEntity KindFrom(const nlohmann::json& j)
{
    if (j.is_number_integer()) return static_cast<AllTypeEntity>(j.get<int32_t>());
    auto kind = AllTypeEntityFromString(j.get<std::string>());
    if (!kind) throw std::runtime_error("unknown entity kind '" + j.get<std::string>() + "'");
    return *kind;
}
} // namespace

void from_json(const nlohmann::json& j, FoodInfoInTypeTheme& f)
{
    f = FoodInfoInTypeTheme{};
    f.typeTheme = static_cast<TypeTheme>(j.value("typeTheme", 0));
    if (j.contains("UpTypeEntity")) f.UpTypeEntity = KindFrom(j["UpTypeEntity"]);
    if (j.contains("downTypeEntity")) f.downTypeEntity = KindFrom(j["downTypeEntity"]);
    for (const auto& k : j.value("midlleListTypeEntity", nlohmann::json::array()))
        f.midlleListTypeEntity.push_back(KindFrom(k));
    f.heightFood = j.value("heightFood", 0);
    if (j.contains("angelMinMax"))
        f.angelMinMax = {j["angelMinMax"].at(0).get<float>(), j["angelMinMax"].at(1).get<float>()};
    f.deltaXMax = j.value("deltaXMax", 10);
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
