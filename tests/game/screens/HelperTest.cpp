/*
 * Checks Helper's lookups of pictures and view records, the way a song's name selects the current
 * theme, the grouping of digits and the development text files. The fixture fills Helper's picture
 * lists, and tests that expect a failed lookup read the captured log for what was reported.
 * Setting a theme goes from the song's name to its entry in PlayerInfoManager, from there to the
 * theme's record in Helper, and comes out through CurrentTheme. The development switch and the
 * content path are static, so the test that changes them also resets them.
 */
#include "game/screens/Helper.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include "game/core/GP.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/screens/CurrentTheme.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScratchDir.h"

using namespace engine;

namespace {
// The width marks list and slot: in the fixture 12 is theme card 2 and 21 is background 1, so no
// two pictures are alike.
Helper::Picture Pic(int w) { return Sprite::Create("pic", std::make_shared<Bitmap>(w, 1)); }

class HelperFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        helper = GameObject::Create("helper")->AddComponent<Helper>();
        for (int i = 0; i < 5; ++i) {
            helper->listTypeTheme.push_back(Pic(10 + i));
            helper->listBackground.push_back(Pic(20 + i));
        }
        for (int i = 0; i < 3; ++i) helper->listTypeOpen.push_back(Pic(30 + i));
        // Two pictures serve three TypeHit values, because none has no picture.
        for (int i = 0; i < 2; ++i) helper->listTypeHit.push_back(Pic(40 + i));
    }
    Helper* helper = nullptr;
};
} // namespace

TEST_F(HelperFixture, PicturesFollowTheThemeLockAndBadgeTables)
{
    struct Case {
        TypeTheme theme;
        int card;
    };
    // The slots are written out instead of cast from the enum, so renumbering TypeTheme can't
    // silently change which picture is expected.
    for (Case c : {Case{TypeTheme::SNDW, 0}, Case{TypeTheme::FRUIT, 1}, Case{TypeTheme::SUSHI, 2},
                   Case{TypeTheme::BURGER, 3}, Case{TypeTheme::CAKE, 4}}) {
        EXPECT_EQ(helper->GetSongCardByTypeTheme(c.theme), helper->listTypeTheme[c.card]);
        EXPECT_EQ(helper->GetSongBackgroundByTypeTheme(c.theme), helper->listBackground[c.card]);
    }
    // A value outside the five themes still gets a picture instead of null, and nothing is logged
    // for it, as the empty log further down shows.
    auto unknown = static_cast<TypeTheme>(9);
    EXPECT_EQ(helper->GetSongCardByTypeTheme(unknown), helper->listTypeTheme[0]);
    EXPECT_EQ(helper->GetSongBackgroundByTypeTheme(unknown), helper->listTypeTheme[0]);

    EXPECT_EQ(helper->GetTypeOpen(TypeOpen::open), helper->listTypeOpen[0]);
    EXPECT_EQ(helper->GetTypeOpen(TypeOpen::money), helper->listTypeOpen[1]);
    EXPECT_EQ(helper->GetTypeOpen(TypeOpen::ads), helper->listTypeOpen[2]);
    EXPECT_EQ(helper->GetTypeHit(TypeHit::none), nullptr);
    // The slots don't follow the order of these checks: hit is slot 1 and new1 is slot 0.
    EXPECT_EQ(helper->GetTypeHit(TypeHit::hit), helper->listTypeHit[1]);
    EXPECT_EQ(helper->GetTypeHit(TypeHit::new1), helper->listTypeHit[0]);
    EXPECT_TRUE(logs.empty());

    helper->listTypeHit.clear(); // incomplete content: logged, no crash
    EXPECT_EQ(helper->GetTypeHit(TypeHit::hit), nullptr);
    EXPECT_TRUE(Logged("listTypeHit has no picture 1"));
}

TEST_F(HelperFixture, ViewLookupNeedsAModelAndLogsOnceWhenThereIsNone)
{
    Prefab model{"Bread", [](GameObject&) {}};
    // The fork is listed with an empty model, and the bread is listed twice, told apart by heights
    // 2 and 3. The first match wins, so the lookup must return 2.
    helper->listAllView = {ViewBlock{"fork", AllTypeEntity::fork, Prefab{}, 0.f, 1.f},
                           ViewBlock{"sndwBread", AllTypeEntity::sndwBread, model, 2.f, 1.f},
                           ViewBlock{"sndwBread", AllTypeEntity::sndwBread, model, 3.f, 1.f}};
    const ViewBlock* bread = helper->GetViewModelByType(AllTypeEntity::sndwBread);
    ASSERT_NE(bread, nullptr);
    EXPECT_EQ(bread->positionYInView, 2.f);
    EXPECT_TRUE(logs.empty());

    // The fork has a record without a model and sushiTuna has no record; both must fail alike. The
    // log is cleared each turn so that the count of one belongs to this lookup alone.
    for (AllTypeEntity kind : {AllTypeEntity::fork, AllTypeEntity::sushiTuna}) {
        logs.clear();
        EXPECT_EQ(helper->GetViewModelByType(kind), nullptr);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs[0].level, LogLevel::Error);
        // The text is compared whole, leading space and spelling included, so rewording the
        // message means changing it here too.
        EXPECT_EQ(logs[0].text, " GetViewModelByType not fount " + ToString(kind));
    }
}

TEST_F(HelperFixture, CurrentThemeFollowsTheSongsCatalogueEntry)
{
    FoodInfoInTypeTheme sushi;
    sushi.typeTheme = TypeTheme::SUSHI;
    sushi.heightFood = 14;
    sushi.deltaXMax = 6;
    FoodInfoInTypeTheme cake;
    cake.typeTheme = TypeTheme::CAKE;
    // Sushi stands second, so finding it shows that the lookup goes by theme and not by position.
    helper->listFoodInfoInTypeTheme = {cake, sushi};
    EXPECT_EQ(helper->GetFoodInfoInTypeTheme(TypeTheme::SUSHI)->heightFood, 14);
    EXPECT_EQ(helper->GetFoodInfoInTypeTheme(TypeTheme::FRUIT), nullptr);

    // The player is never handed to Helper; it only has to exist in the scene before a song is
    // looked up.
    auto* player = GameObject::Create("player")->AddComponent<PlayerInfoManager>();
    OnePlateTrackInfo song;
    song.nameFileMp3 = "night_drive";
    song.typeTheme = TypeTheme::SUSHI;
    // This song is in the catalogue but its theme has no record, whereas unknown_song below is not
    // in the catalogue at all.
    OnePlateTrackInfo orphan;
    orphan.nameFileMp3 = "no_theme";
    orphan.typeTheme = TypeTheme::FRUIT;
    player->listOnePlateTrackInfo = {song, orphan};

    helper->SetCurrentFoodInfoInTypeThemeByNameTrack("night_drive");
    EXPECT_EQ(CurrentTheme::heightFood(), 14.f);
    EXPECT_EQ(CurrentTheme::deltaRandomForX(), 6.f);
    // Either failure leaves the theme set by night_drive in force instead of clearing it.
    for (const char* id : {"no_theme", "unknown_song"}) {
        helper->SetCurrentFoodInfoInTypeThemeByNameTrack(id);
        EXPECT_EQ(helper->currentFoodInfoInTypeTheme.typeTheme, TypeTheme::SUSHI) << id;
    }
    EXPECT_TRUE(Logged("no theme record for the song unknown_song"));
}

TEST(HelperSpacing, GroupsOfThreeDigitsFromTheRight)
{
    // The separator takes three bytes in UTF-8, so the four bytes of "1000" become seven.
    const std::string h = "\xE2\x80\x8A";
    struct Case {
        std::string in, out;
    };
    // Counting from the right splits 1234567 into 1, 234 and 567, and 100000 gets no separator in
    // front. Empty text and text with a letter come back unchanged; grouped blindly, 12a4 would be
    // split after the 1.
    for (const Case& c : {Case{"0", "0"}, Case{"999", "999"}, Case{"1000", "1" + h + "000"},
                          Case{"1234567", "1" + h + "234" + h + "567"}, Case{"100000", "100" + h + "000"}, Case{"", ""},
                          Case{"12a4", "12a4"}})
        EXPECT_EQ(Helper::ConvertToStringSpace(c.in), c.out) << c.in;
}

TEST_F(HelperFixture, DevelopmentFilesStayInsideTheContentFolder)
{
    const std::string dir = zs_test::ScratchDir();
    Application::SetContentPath(dir);
    // The default depends on the build, so it is kept and put back at the end.
    const bool releaseDefault = Helper::developmentFiles;
    Helper::developmentFiles = true;
    Helper::WriteString("first", "notes");
    // The second write replaces the first instead of adding to it, and text outside ASCII must
    // survive the round trip.
    Helper::WriteString("второй", "notes");
    EXPECT_EQ(*File::ReadAllText(dir + "/notes.txt"), "второй");
    EXPECT_EQ(Helper::LoadString("notes"), "второй");
    EXPECT_EQ(Helper::LoadString("missing"), "");

    // Refused are a step to the parent, an absolute path, an empty name, a folder without a file
    // name and a backslash. In a/../../b the first step back only leaves a, and the second climbs
    // above the content folder.
    for (const char* bad : {"../escape", "/etc/passwd", "a/../../b", "", "dir/", "a\\b"}) {
        logs.clear();
        Helper::WriteString("x", bad);
        EXPECT_EQ(Helper::LoadString(bad), "") << bad;
        EXPECT_TRUE(Logged("refused the development file name")) << bad;
    }
    // This is where the first of those names would have landed.
    EXPECT_FALSE(File::Exists(dir + "/../escape.txt"));

    // Switched off, writes are dropped and reads give empty text, but the file stays: switched on
    // again, it still holds the second text and not "third".
    Helper::developmentFiles = false; // as in a release build
    Helper::WriteString("third", "notes");
    EXPECT_EQ(Helper::LoadString("notes"), "");
    Helper::developmentFiles = true;
    EXPECT_EQ(Helper::LoadString("notes"), "второй");
    Helper::developmentFiles = releaseDefault;
    Application::SetContentPath("");
}
