/*
 * Checks the song catalogue against the recipes it must agree with. The first test walks both
 * lists by the same index, so their order matters as well as their content, and gathers the theme,
 * lock and badge numbers on the way to compare them after the loop. The second reads the catalogue
 * again with a parser that keeps the order of members, which the first one's parser loses.
 */
#include "SongToolsFixture.h"

#include <set>

// The song catalogue and the song recipes describe the same 18 songs.
TEST(SongCatalogue, MatchesTheRecipes)
{
    const auto recipes = CommittedRecipes();
    const nlohmann::json catalogue = ContentJson("catalogue.json");
    ASSERT_TRUE(catalogue.is_object());
    const auto& entries = catalogue.at("listOnePlateTrackInfo");
    // Stops the test on a mismatch, since the loop below indexes entries by the recipe count.
    ASSERT_EQ(entries.size(), recipes.size());

    // A theme's position is the number typeTheme holds: 3 stands for FRUIT. From 5 on, at()
    // throws, which fails the test.
    const std::vector<std::string> themes{"SNDW", "BURGER", "SUSHI", "FRUIT", "CAKE"};
    std::set<int> themesUsed, locksUsed, badgesUsed;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const auto& entry = entries[i];
        const auto& recipe = recipes[i];
        SCOPED_TRACE(recipe.id);
        EXPECT_EQ(entry.at("nameFileMp3"), recipe.id);
        EXPECT_EQ(themes.at(entry.at("typeTheme").get<std::size_t>()), recipe.theme);
        const int typeOpen = entry.at("typeOpen");
        // The price and the lock must agree both ways: typeOpen 1 needs a price above zero, and 0
        // or 2 must not have one.
        EXPECT_EQ(entry.at("moneyForOpen").get<int>() > 0, typeOpen == 1);
        EXPECT_EQ(catalogue.at("titles").at(recipe.id), recipe.title + " - " + recipe.artist);
        themesUsed.insert(entry.at("typeTheme").get<int>());
        locksUsed.insert(typeOpen);
        badgesUsed.insert(entry.at("typeHit").get<int>());
    }
    EXPECT_EQ(themesUsed, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(locksUsed, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(badgesUsed, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(catalogue.at("titles").size(), recipes.size());

    const auto builtIn = catalogue.at("builtInTrackIds").get<std::vector<std::string>>();
    ASSERT_EQ(builtIn.size(), 4u);
    EXPECT_NE(std::find(builtIn.begin(), builtIn.end(), catalogue.at("defaultTrackId")), builtIn.end());
    for (const auto& id : builtIn) {
        const auto it =
            std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.at("nameFileMp3") == id; });
        ASSERT_NE(it, entries.end()) << id;
        EXPECT_EQ(it->at("typeOpen"), 0) << "a built-in song is open from the start";
    }
}

// The catalogue lists its members in the order the player data stores them.
TEST(SongCatalogue, EntriesKeepTheirMemberOrder)
{
    // nlohmann::json sorts keys by name, so ContentJson would hide the written order; ordered_json
    // keeps it.
    nlohmann::ordered_json catalogue;
    {
        std::ifstream in(std::string(ZS_CONTENT_DIR) + "/catalogue.json");
        catalogue = nlohmann::ordered_json::parse(in);
    }
    const std::vector<std::string> members{"nameFileMp3",  "dontUseThisTrack", "isDownloadTrack", "lastScore",
                                           "moneyForOpen", "siblingIndex",     "countStars",      "typeTheme",
                                           "typeOpen",     "typeHit"};
    for (const auto& entry : catalogue.at("listOnePlateTrackInfo")) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : entry.items()) keys.push_back(key);
        EXPECT_EQ(keys, members);
    }
}
