/*
 * Checks the content catalogue from three sides: the shipped file on disk, small texts given to
 * the parser, and what the player data and the sound controller take over from it. The shipped
 * catalogue is loaded, checked for consistent ids and titles, then applied to the fixture's
 * manager, which is started as on a first launch. The parser cases need only a text and an error
 * string. The fixture's small catalogue serves the sound controller test.
 */
#include "game/progress/ContentCatalogue.h"
#include "engine/storage/SafeFileName.h"
#include "game/music/SoundController.h"
#include "tests/game/progress/ProgressFixture.h"

#include <set>

using ContentCatalogueTest = ProgressFixture;

TEST_F(ContentCatalogueTest, ShippedCatalogueHasFourBuiltInSongsAndATitleForEverySong)
{
    engine::Application::SetContentPath(ZS_CONTENT_DIR);
    const auto catalogue = ContentCatalogue::Load();
    ASSERT_TRUE(catalogue.has_value());
    EXPECT_EQ(catalogue->builtInTrackIds.size(), 4u);
    EXPECT_EQ(catalogue->titles.size(), 18u);
    std::set<std::string> ids;
    for (const auto& info : catalogue->listOnePlateTrackInfo) {
        // An id doubles as a file name once ".mp3" is added, so it has to pass the file name
        // check.
        EXPECT_TRUE(engine::SafeFileName::IsValid(info.nameFileMp3)) << info.nameFileMp3;
        EXPECT_TRUE(catalogue->titles.count(info.nameFileMp3)) << info.nameFileMp3;
        EXPECT_NE(catalogue->titles.at(info.nameFileMp3).find(" - "), std::string::npos) << info.nameFileMp3;
        ids.insert(info.nameFileMp3);
    }
    // A set drops duplicates, so equal sizes prove that no id is listed twice.
    EXPECT_EQ(ids.size(), catalogue->listOnePlateTrackInfo.size());
    for (const auto& id : catalogue->builtInTrackIds) EXPECT_TRUE(ids.count(id)) << id;
    EXPECT_TRUE(
        std::count(catalogue->builtInTrackIds.begin(), catalogue->builtInTrackIds.end(), catalogue->defaultTrackId));

    // A first launch with it: the built-in songs are the available ones, with their titles.
    catalogue->ApplyTo(*manager);
    manager->StartFromController();
    // Vectors compare in order too, so the built-in ids have to stand in the order in which the
    // load makes them available.
    EXPECT_EQ(Available(), catalogue->builtInTrackIds);
    EXPECT_EQ(manager->GetNameSongByNameTrack(catalogue->defaultTrackId),
              catalogue->titles.at(catalogue->defaultTrackId));
    engine::Application::SetContentPath("");
}

TEST_F(ContentCatalogueTest, ACatalogueMissingAPartIsRefusedWithTheReason)
{
    // In turn: no JSON, no members, titles absent, a text where a list belongs, and a number as a
    // title.
    const char* texts[] = {
        "",
        "{}",
        R"({"builtInTrackIds":[],"defaultTrackId":"a","listOnePlateTrackInfo":[]})",
        R"({"builtInTrackIds":"a","defaultTrackId":"a","listOnePlateTrackInfo":[],"titles":{}})",
        R"({"builtInTrackIds":[],"defaultTrackId":"a","listOnePlateTrackInfo":[],"titles":{"a":1}})",
    };
    for (const char* text : texts) {
        std::string error;
        EXPECT_FALSE(ContentCatalogue::Parse(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // An entry with just its id is enough; its other fields may be left out.
    EXPECT_TRUE(ContentCatalogue::Parse(
        R"({"builtInTrackIds":["a"],"defaultTrackId":"a","listOnePlateTrackInfo":[{"nameFileMp3":"a"}],"titles":{"a":"A - B"}})"));
}

TEST_F(ContentCatalogueTest, TheSoundControllersListAndTheBuiltInSongsAreTheOnesUsed)
{
    // The component is created before the load, which hands it the built-in ids.
    auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundController>();
    manager->LoadAllData();
    EXPECT_EQ(sound->listAudioClipsInBuild, (std::vector<std::string>{"b1", "b2", "b3", "b4"}));
    EXPECT_TRUE(sound->audioFrom.isBuiltIn("b3"));
    EXPECT_FALSE(sound->audioFrom.isBuiltIn("s1"));
}
