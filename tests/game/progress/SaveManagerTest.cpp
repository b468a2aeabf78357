/*
 * Checks the static save functions for the record, the best result and the current level against
 * the preference keys they write. Each test starts with empty preferences, and the keys are also
 * read and written directly to see the stored form and to plant bad texts.
 */
#include "game/progress/SaveManager.h"
#include "tests/game/progress/ProgressFixture.h"

#include <climits>

using engine::PlayerPrefs;

using SaveManagerTest = ProgressFixture;

TEST_F(SaveManagerTest, FirstLaunchValuesAreWrittenOnceOnly)
{
    EXPECT_EQ(SaveManager::GetRecord(), 0.f);
    SaveManager::SetStartSetting();
    EXPECT_EQ(PlayerPrefs::GetInt("StartSetting_2"), 1);
    // The first call replaces the 0 of a missing key with -1, so even a record of 0 counts as a
    // rise.
    EXPECT_EQ(SaveManager::GetRecord(), -1.f);

    SaveManager::SetRecord(5.f, false);
    PlayerPrefs::Close(); // what the first launch wrote is on disk
    SaveManager::SetStartSetting();
    EXPECT_EQ(SaveManager::GetRecord(), 5.f);
}

TEST_F(SaveManagerTest, RecordRisesUnlessReloaded)
{
    SaveManager::SetRecord(3.f, false);
    SaveManager::SetRecord(2.f, false);
    EXPECT_EQ(SaveManager::GetRecord(), 3.f);
    // The second argument forces the value in, even a lower one.
    SaveManager::SetRecord(2.f, true);
    EXPECT_EQ(SaveManager::GetRecord(), 2.f);
}

TEST_F(SaveManagerTest, BestAndLevelAreDecimalTextsAndBadTextReadsAsZero)
{
    EXPECT_EQ(SaveManager::GetBest(), 0);
    // 9000000000 exceeds 32 bits, which is why the value is kept as text. Setting an equal or
    // lower result returns false and changes nothing.
    EXPECT_TRUE(SaveManager::SetBest(9000000000LL));
    EXPECT_EQ(PlayerPrefs::GetString("BestResult"), "9000000000");
    EXPECT_FALSE(SaveManager::SetBest(9000000000LL));
    EXPECT_FALSE(SaveManager::SetBest(-1));
    EXPECT_EQ(SaveManager::GetBest(), 9000000000LL);

    // The argument is added to the level, not stored in its place: 0 + 3 - 5 gives -2.
    SaveManager::SetCurrentLevel(3);
    SaveManager::SetCurrentLevel(-5);
    EXPECT_EQ(PlayerPrefs::GetString("CurrentLevel"), "-2");
    EXPECT_EQ(SaveManager::GetCurrentLevel(), -2);

    // The whole text has to be a number in range; a valid start such as 12x is not used.
    for (const char* bad : {"", "abc", "12x", " 12", "99999999999999999999", "1.5"}) {
        PlayerPrefs::SetString("BestResult", bad);
        PlayerPrefs::SetString("CurrentLevel", bad);
        EXPECT_EQ(SaveManager::GetBest(), 0) << bad;
        EXPECT_EQ(SaveManager::GetCurrentLevel(), 0) << bad;
    }
    PlayerPrefs::SetString("CurrentLevel", "3000000000"); // beyond 32 bits
    EXPECT_EQ(SaveManager::GetCurrentLevel(), 0);
    PlayerPrefs::SetString("CurrentLevel", std::to_string(INT_MAX - 1));
    // INT_MAX - 1 + 10 would overflow, so the level stops at INT_MAX.
    SaveManager::SetCurrentLevel(10);
    EXPECT_EQ(SaveManager::GetCurrentLevel(), INT_MAX);
}
