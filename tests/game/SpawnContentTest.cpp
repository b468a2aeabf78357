/*
 * Checks the JSON tables of themes and views by reading them from the content folder and
 * converting their names and records through the game's own types. Sets catch duplicates: an
 * insert that reports false means a theme, a middle kind or a view is listed twice.
 */
#include "game/core/AllTypeEntity.h"
#include "game/core/FoodInfoInTypeTheme.h"
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {

nlohmann::json ReadContent(const std::string& name)
{
    std::ifstream in(std::string(ZS_CONTENT_DIR) + "/" + name);
    EXPECT_TRUE(in.good()) << name;
    // A missing file only records a failure above; parse then throws on the empty input and ends
    // the test.
    return nlohmann::json::parse(in);
}

// Every theme can open, fill and close a stack: the middle pick needs two different kinds,
// and no kind serves two themes.
TEST(SpawnContentTest, FiveThemesEachWithAWholeStack)
{
    auto j = ReadContent("themes.json");
    std::set<int> themes;
    // Kept across themes, unlike mids, so a middle kind found in a second theme fails.
    std::set<AllTypeEntity> used;
    for (const auto& record : j.at("listFoodInfoInTypeTheme")) {
        auto t = record.get<FoodInfoInTypeTheme>();
        SCOPED_TRACE(static_cast<int>(t.typeTheme));
        EXPECT_TRUE(themes.insert(static_cast<int>(t.typeTheme)).second);
        // The set drops repeats, so a list such as a, a, b counts as two kinds.
        std::set<AllTypeEntity> mids(t.midlleListTypeEntity.begin(), t.midlleListTypeEntity.end());
        EXPECT_GE(mids.size(), 2u);
        for (auto k : {t.downTypeEntity, t.UpTypeEntity}) {
            EXPECT_NE(k, AllTypeEntity::none);
            EXPECT_NE(k, AllTypeEntity::fork);
        }
        for (auto k : mids) {
            EXPECT_GT(static_cast<int>(k), static_cast<int>(AllTypeEntity::fork));
            EXPECT_TRUE(used.insert(k).second) << ToString(k);
        }
        EXPECT_GT(t.heightFood, 0);
        EXPECT_GE(t.deltaXMax, 0);
    }
    EXPECT_EQ(themes, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(SpawnContentTest, EveryKindHasAViewNamingItsModel)
{
    auto j = ReadContent("views.json");
    std::set<int> kinds;
    for (const auto& record : j.at("listAllView")) {
        auto kind = AllTypeEntityFromString(record.at("typeEntity").get<std::string>());
        // Must stop here on an unknown name, since kind is dereferenced below.
        ASSERT_TRUE(kind) << record.dump();
        EXPECT_EQ(record.at("viewEntity").get<std::string>(), ToString(*kind));
        EXPECT_GT(record.at("scaleInView").get<float>(), 0.1f);
        EXPECT_TRUE(kinds.insert(static_cast<int>(*kind)).second) << ToString(*kind);
    }
    EXPECT_EQ(kinds.size(), 43u);
    EXPECT_EQ(kinds.count(0), 0u) << "none has no look";
}

} // namespace
