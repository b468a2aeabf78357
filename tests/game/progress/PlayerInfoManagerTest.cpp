/*
 * Exercises the player data component through its stored preferences, the song files in the data
 * folder and its in-memory song list. Most tests first put a state in place, by writing preference
 * keys, song files or the list itself, then call a load or an action and compare the list, the
 * availability and the log. Availability is looked at in two ways that can differ: the list of
 * available ids and the flag on each entry. Other tests cover the stored JSON text in both
 * directions, the random song suggestion and the limits of the money counter.
 */
#include "engine/scene/Random.h"
#include "engine/storage/File.h"
#include "game/progress/SaveWrapper.h"
#include "tests/game/progress/ProgressFixture.h"

#include <climits>
#include <filesystem>
#include <set>

using engine::PlayerPrefs;
using Ids = std::vector<std::string>;

class PlayerInfoManagerTest : public ProgressFixture {
protected:
    // Goes through the same wrapper that SaveMusicData output is compared with, so a load reads a
    // text of the real form. The manager's own list stays as it is until LoadAllData runs.
    void StoreCatalogue(const std::vector<OnePlateTrackInfo>& list)
    {
        PlayerPrefs::SetString("SaveMusicData", SaveWrapper{list}.ToJson());
    }

    // Three bytes of text are enough, because the tests that use this depend on the file being
    // there and not on playable audio. The path comes from DownloadController, so it is the one
    // the load looks at.
    void PutSongOnDevice(const std::string& id)
    {
        ASSERT_TRUE(engine::File::WriteAllText(DownloadController::GetFullPathPlatform(id + ".mp3"), "mp3"));
    }

    // Every id the suggestion can give over many seeded draws (empty for none).
    std::set<std::string> Suggestions()
    {
        // Reseeding before each draw makes the result repeatable. Sixty seeds give each candidate
        // of a small list ample chance to appear, so callers can compare the whole set: a missing
        // song fails as surely as an unexpected one.
        std::set<std::string> seen;
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            engine::Random::InitState(seed);
            if (const OnePlateTrackInfo* info = manager->GetNextPriorySong()) seen.insert(info->nameFileMp3);
        }
        return seen;
    }
};

TEST_F(PlayerInfoManagerTest, FirstLaunchUsesTheContentCatalogueWithOnlyBuiltInSongsAvailable)
{
    // Records each value raised, so that both a missing and a repeated notification would show.
    std::vector<bool> raised;
    manager->actionAllTrakAdd.Add(this, "ready", [&](bool value) { raised.push_back(value); });

    manager->StartFromController();

    EXPECT_EQ(manager->GetListOnePlateTrackInfo().size(), ContentList().size());
    EXPECT_EQ(Available(), (Ids{"b1", "b2", "b3", "b4"}));
    // Entry leaves the download flag unset, so these flags are the work of the load. b4 is marked
    // as well although it carries a price of 100: being built in is what counts.
    EXPECT_EQ(MarkedAvailable(), (Ids{"b1", "b2", "b3", "b4"}));
    EXPECT_TRUE(manager->allTrakAdd());
    EXPECT_EQ(raised, std::vector<bool>{true});
    raised.clear();
    // No last song has been stored yet, so the default track id is returned.
    EXPECT_EQ(manager->GetLastSong(), "b1");
    EXPECT_EQ(manager->GetMoney(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("SaveMusicData")); // nothing is written by a load

    manager->LoadAllData(); // a second load finds the same songs
    // Exact equality also shows that the available ids are rebuilt, as appending would give eight.
    EXPECT_EQ(Available(), (Ids{"b1", "b2", "b3", "b4"}));
    EXPECT_EQ(MarkedAvailable(), (Ids{"b1", "b2", "b3", "b4"}));

    EXPECT_TRUE(manager->NeedTutorial());
    manager->SetEndTutorial();
    EXPECT_EQ(PlayerPrefs::GetString("Tutorial"), "true");
    EXPECT_FALSE(manager->NeedTutorial());
    manager->ClearTutorKey();
    EXPECT_TRUE(manager->NeedTutorial());
}

TEST_F(PlayerInfoManagerTest, StoredCatalogueReplacesTheContentAndAvailabilityIsRecomputed)
{
    // Each entry stands for one case. s1 has a stale flag and no file, s2 a file but no flag, s3 a
    // file and a flag but is withdrawn, b2 is built in but withdrawn, and x9 is unknown to the
    // content.
    auto gone = Entry("s1");
    gone.isDownloadTrack = true; // its file was removed from the device since
    auto kept = Entry("s2");
    auto withdrawn = Entry("s3");
    withdrawn.dontUseThisTrack = true;
    withdrawn.isDownloadTrack = true;
    auto withdrawnBuiltIn = Entry("b2");
    withdrawnBuiltIn.dontUseThisTrack = true;
    auto onlyStored = Entry("x9");
    onlyStored.lastScore = 1234;
    StoreCatalogue({Entry("b1"), gone, kept, withdrawn, withdrawnBuiltIn, onlyStored});
    PutSongOnDevice("s2");
    PutSongOnDevice("s3");
    PutSongOnDevice("x9");
    // AvailableTracks gives access to the manager's own vector; the id planted here has to be gone
    // after the load.
    manager->AvailableTracks() = {"left-over"};

    manager->LoadAllData();

    Ids order;
    for (const auto& info : manager->listOnePlateTrackInfo) order.push_back(info.nameFileMp3);
    // The stored list is taken whole and in its own order. b3 and b4 are absent because it does
    // not name them: the content is not merged in.
    EXPECT_EQ(order, (Ids{"b1", "s1", "s2", "s3", "b2", "x9"}));
    // Withdrawn songs are left out even when their file is present (s3) or they are built in (b2).
    EXPECT_EQ(Available(), (Ids{"b1", "s2", "x9"}));
    EXPECT_EQ(MarkedAvailable(), (Ids{"b1", "s2", "s3", "x9"})); // s3 keeps its stored flag
    EXPECT_FALSE(manager->GetOnePlateTrackInfo("b2")->isDownloadTrack);
    EXPECT_EQ(manager->GetOnePlateTrackInfo("x9")->lastScore, 1234);
}

TEST_F(PlayerInfoManagerTest, EmptyStoredTextsReadLikeMissingKeys)
{
    PlayerPrefs::SetString("SaveMusicData", "");
    PlayerPrefs::SetString("LastSong", "");
    manager->LoadAllData();
    EXPECT_EQ(manager->listOnePlateTrackInfo.size(), ContentList().size());
    EXPECT_EQ(manager->GetLastSong(), "b1");
    manager->SetLastSong("s2");
    EXPECT_EQ(manager->GetLastSong(), "s2");
    // An unreadable catalogue logs an error, so a silent log shows that neither key was treated as
    // one.
    EXPECT_TRUE(logs.empty());
}

TEST_F(PlayerInfoManagerTest, UnreadableStoredCatalogueKeepsTheContentAndACopyOfTheText)
{
    // The texts fail at successive depths: a cut-off text, a root that is no object, a missing
    // list, a list of the wrong type, an element that is no object, and finally a member of the
    // wrong type. One bad member is enough to reject the whole catalogue.
    const std::string texts[] = {
        "{",
        "[]",
        "null",
        "{\"other\":[]}",
        "{\"listOnePlateTrackInfo\":5}",
        "{\"listOnePlateTrackInfo\":[7]}",
        "{\"listOnePlateTrackInfo\":[{\"lastScore\":\"high\"}]}",
        "{\"listOnePlateTrackInfo\":[{\"dontUseThisTrack\":1}]}",
    };
    for (const std::string& text : texts) {
        PlayerPrefs::SetString("SaveMusicData", text);
        // Log and list are reset in each round, so that a message or a list left by the previous
        // text cannot satisfy the checks.
        logs.clear();
        manager->listOnePlateTrackInfo = ContentList();

        manager->LoadAllData();

        EXPECT_EQ(manager->listOnePlateTrackInfo.size(), ContentList().size()) << text;
        EXPECT_EQ(Available(), (Ids{"b1", "b2", "b3", "b4"})) << text;
        EXPECT_TRUE(manager->allTrakAdd());
        EXPECT_TRUE(Logged("the stored catalogue does not parse")) << text;
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
            // rfind with position 0 can match only at the start, which makes this a prefix test;
            // the rest of the name varies.
            if (entry.path().filename().string().rfind("SaveMusicData.unreadable-", 0) == 0)
                copies.push_back(entry.path().string());
        }
        ASSERT_EQ(copies.size(), 1u) << text;
        // The copy holds the text byte for byte, so the player's data can still be recovered from
        // it.
        EXPECT_EQ(engine::File::ReadAllText(copies[0]), text);
        // Without the removal the next round would count two copies.
        std::filesystem::remove(copies[0]);
    }
}

TEST_F(PlayerInfoManagerTest, SavedTextListsTheTenMembersInOrderAndReadsBackTheSame)
{
    auto first = Entry("b1");
    first.isDownloadTrack = true;
    first.lastScore = 120;
    first.siblingIndex = 2;
    first.countStars = 3;
    first.typeTheme = TypeTheme::SUSHI;
    first.typeHit = TypeHit::hit;
    // The quote inside the id forces escaping: s"2 has to be written as s\"2 and read back without
    // the backslash.
    auto second = Entry("s\"2", TypeOpen::ads, 450);
    second.dontUseThisTrack = true;
    second.lastScore = -5;
    second.typeTheme = TypeTheme::CAKE;
    second.typeHit = TypeHit::new1;
    manager->listOnePlateTrackInfo = {first, second};

    manager->SaveMusicData();

    // The text is compared literally, so renaming or reordering a member, or renumbering an enum,
    // breaks this test and with it the reading of saves already on devices. Enums are stored as
    // numbers: SUSHI is 2, CAKE 4, ads 2, hit 1 and new1 2.
    const std::string expected =
        "{\"listOnePlateTrackInfo\":["
        "{\"nameFileMp3\":\"b1\",\"dontUseThisTrack\":false,\"isDownloadTrack\":true,\"lastScore\":120,"
        "\"moneyForOpen\":0,\"siblingIndex\":2,\"countStars\":3,\"typeTheme\":2,\"typeOpen\":0,\"typeHit\":1},"
        "{\"nameFileMp3\":\"s\\\"2\",\"dontUseThisTrack\":true,\"isDownloadTrack\":false,\"lastScore\":-5,"
        "\"moneyForOpen\":450,\"siblingIndex\":0,\"countStars\":0,\"typeTheme\":4,\"typeOpen\":2,\"typeHit\":2}]}";
    EXPECT_EQ(PlayerPrefs::GetString("SaveMusicData"), expected);
    const auto back = SaveWrapper::FromJson(expected);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->listOnePlateTrackInfo, manager->listOnePlateTrackInfo);
}

TEST_F(PlayerInfoManagerTest, ReadingIgnoresUnknownMembersAndKeepsFreshValuesForMissingOrUnknownNumbers)
{
    // The unknown members are skipped, the nested object included. 9 and -1 match no enumerator,
    // so theme and open type keep the values of a fresh entry, while the valid typeHit of 2 is
    // still read as new1.
    const auto read =
        SaveWrapper::FromJson("{\"extra\":1,\"listOnePlateTrackInfo\":[{\"nameFileMp3\":\"s1\",\"future\":{\"a\":1},"
                              "\"lastScore\":77,\"typeTheme\":9,\"typeOpen\":-1,\"typeHit\":2}]}");
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->listOnePlateTrackInfo.size(), 1u);
    OnePlateTrackInfo expected = Entry("s1");
    expected.lastScore = 77;
    expected.typeHit = TypeHit::new1;
    EXPECT_EQ(read->listOnePlateTrackInfo[0], expected);
    EXPECT_TRUE(Logged("typeTheme 9 is not a known value"));
    EXPECT_TRUE(Logged("typeOpen -1 is not a known value"));
}

// A number that does not fit its field is refused by name; the entry keeps its other
// values and the field its fresh one.
TEST_F(PlayerInfoManagerTest, NumbersOutOfRangeAreRefusedByNameAndCostNothingElse)
{
    // 1e20 and -1e300 exceed an integer field and 2.5 has a fraction. lastScore stands between the
    // bad numbers, so its 77 shows that reading goes on after a refusal.
    const auto read = SaveWrapper::FromJson("{\"listOnePlateTrackInfo\":[{\"nameFileMp3\":\"s1\",\"typeHit\":1e20,"
                                            "\"lastScore\":77,\"moneyForOpen\":2.5,\"countStars\":-1e300}]}");
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->listOnePlateTrackInfo.size(), 1u);
    OnePlateTrackInfo expected = Entry("s1");
    expected.lastScore = 77;
    EXPECT_EQ(read->listOnePlateTrackInfo[0], expected);
    EXPECT_TRUE(
        Logged("Catalogue entry s1: [json.exception.out_of_range.406] \"typeHit\": 1e+20 does not fit the field"));
    EXPECT_TRUE(Logged("\"moneyForOpen\": 2.5 does not fit the field"));
    EXPECT_TRUE(Logged("\"countStars\": -1e+300 does not fit the field"));
}

TEST_F(PlayerInfoManagerTest, LookupByIdIsExact)
{
    // The result points into the vector itself (b1, b2, s1, b3, then s2 at index 4), so it must
    // not be kept across a change that replaces or reallocates the list.
    EXPECT_EQ(manager->GetOnePlateTrackInfo("s2"), &manager->listOnePlateTrackInfo[4]);
    EXPECT_EQ(manager->GetOnePlateTrackInfo("S2"), nullptr);
    EXPECT_EQ(manager->GetOnePlateTrackInfo("s"), nullptr);
    EXPECT_EQ(manager->GetOnePlateTrackInfo(""), nullptr);
}

TEST_F(PlayerInfoManagerTest, TitlesComeFromTheTableAndUnknownIdsShowDots)
{
    EXPECT_EQ(manager->GetNameSongByNameTrack("s1"), "Wasabi Nights - Rolla");
    EXPECT_EQ(manager->GetOnePlateTrackInfo("b1")->nameSong(), "Toast Parade - Crumb Band");
    EXPECT_TRUE(logs.empty());
    // The fixture's table names only b1 and s1. An unknown id gives a placeholder to show and
    // exactly one error in the log.
    EXPECT_EQ(manager->GetNameSongByNameTrack("zz"), "...");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].level, engine::LogLevel::Error);
    EXPECT_EQ(logs[0].text, "zz dont have name!!!");
}

// The tiers are tried in order, and a later one counts only when the earlier ones are empty. In
// the first case m1 costs nothing and o1 is open, yet only the ads songs come up. In the second a
// price of 100 is affordable with 100 in hand and 101 is not. In the third nothing is affordable,
// so m1 returns as an ordinary candidate beside o1. The withdrawn ads song does not hold the first
// tier open, and b1 is not suggested in any case.
TEST_F(PlayerInfoManagerTest, SuggestionPrefersVideoSongsThenAffordableOnesThenAnyOther)
{
    struct Case {
        const char* what;
        std::vector<OnePlateTrackInfo> list;
        int32_t money;
        std::set<std::string> expected;
    };
    auto withdrawnAds = Entry("w", TypeOpen::ads);
    withdrawnAds.dontUseThisTrack = true;
    const Case cases[] = {
        {"video songs first",
         {Entry("b1", TypeOpen::ads), Entry("a1", TypeOpen::ads), Entry("a2", TypeOpen::ads),
          Entry("m1", TypeOpen::money, 0), Entry("o1")},
         1000,
         {"a1", "a2"}},
        {"affordable next",
         {Entry("b1"), Entry("m1", TypeOpen::money, 100), Entry("m2", TypeOpen::money, 101), Entry("o1"), withdrawnAds},
         100,
         {"m1"}},
        {"then any usable other song",
         {Entry("b1"), Entry("m1", TypeOpen::money, 100), Entry("o1"), withdrawnAds},
         0,
         {"m1", "o1"}},
        {"one usable song: nothing", {Entry("b1", TypeOpen::ads), withdrawnAds}, 0, {}},
        {"empty catalogue: nothing", {}, 0, {}},
    };
    for (const Case& c : cases) {
        // The list is replaced directly, without a load, so the entries reach the suggestion
        // exactly as written in the table.
        manager->listOnePlateTrackInfo = c.list;
        PlayerPrefs::SetInt("Money", c.money);
        EXPECT_EQ(Suggestions(), c.expected) << c.what;
    }
}

TEST_F(PlayerInfoManagerTest, MoneyMovesBothWaysStopsAtTheLimitsAndRefreshesTheDisplay)
{
    manager->AddMoney(250);
    manager->AddMoney(-100);
    EXPECT_EQ(manager->GetMoney(), 150);
    manager->AddMoney(-200);
    // The balance may go below zero: 150 - 200 gives -50, and the 1000 added next brings it to
    // 950.
    EXPECT_EQ(manager->GetMoney(), -50);
    manager->TESTADDMONEY_1000();
    EXPECT_EQ(manager->GetMoney(), 950);
    // The display component sits on the same object and is updated by the change itself.
    EXPECT_EQ(money->shownMoney, 950);

    // 950 + INT_MAX does not fit 32 bits, so the sum stops at the limit instead of wrapping to a
    // negative balance. The lower end works alike: INT_MIN + 5 - 10 stops at INT_MIN.
    manager->AddMoney(INT_MAX);
    EXPECT_EQ(manager->GetMoney(), INT_MAX);
    PlayerPrefs::SetInt("Money", INT_MIN + 5);
    manager->AddMoney(-10);
    EXPECT_EQ(manager->GetMoney(), INT_MIN);
}

TEST_F(PlayerInfoManagerTest, MaintenanceActionsClearPreferencesAndTheList)
{
    manager->AddMoney(5);
    manager->SetLastSong("s1");
    manager->ClearAllPreferences();
    // Both values fall back to what a first launch shows: no money and the default song.
    EXPECT_EQ(manager->GetMoney(), 0);
    EXPECT_EQ(manager->GetLastSong(), "b1");
    manager->ClearListDONT_PUSH();
    EXPECT_TRUE(manager->GetListOnePlateTrackInfo().empty());
}

TEST_F(PlayerInfoManagerTest, UnsafeStoredIdsNeverReachAPath)
{
    PutSongOnDevice("s1");
    // Only s1 has a file. The two other ids are turned away before a path is built from them, each
    // with a log line, and the valid entry between them is still found.
    StoreCatalogue({Entry("../s1"), Entry("s1"), Entry(".hidden")});
    manager->LoadAllData();
    EXPECT_EQ(Available(), (Ids{"s1"}));
    EXPECT_TRUE(Logged("refused to look for the song id \"../s1\""));
    EXPECT_TRUE(Logged("refused to look for the song id \".hidden\""));
}
