/*
 * Checks the key-value store that keeps preferences in an SQLite file in the data folder. The
 * store opens by itself on the first use after Close or after a change of folder, so tests call
 * Close to make the next read come from disk. Values keep their type, and a read that finds no
 * value of the type asked for gives the default. When the file is damaged or can't be made, the
 * store logs an error and carries on.
 */
#include "engine/storage/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>

using engine::Application;
using engine::PlayerPrefs;

namespace {

// Gives each test its own data folder and collects log lines of level Error, so a test can ask for
// silence as well as for a message.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = zs_test::ScratchDir();
        Application::SetPersistentDataPath(dir);
        engine::Debug::SetCapture([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override
    {
        // Closes the store while the capture is still on, then drops the capture, which points at
        // this fixture.
        PlayerPrefs::Close();
        engine::Debug::SetCapture(nullptr);
    }

    std::string dir;
    std::vector<std::string> errors;
};

// Asks the file itself through a second, read-only connection: WAL mode is stored in the database,
// so a fresh connection reports it. If opening or preparing fails, the step gives no row and the
// result is empty. The text is copied before finalize, which frees SQLite's own buffer.
std::string JournalMode(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
    std::string mode =
        sqlite3_step(statement) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) : "";
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return mode;
}

} // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveReopeningTheFileAndKeepTheirExactForm)
{
    PlayerPrefs::SetInt("Money", -250);
    PlayerPrefs::SetInt("Max", INT_MAX);
    PlayerPrefs::SetFloat("RecordLevel", -1.f);
    // The smallest normal float: it comes back equal only if no digits are lost on the way to
    // disk.
    PlayerPrefs::SetFloat("Tiny", 1.17549435e-38f);
    PlayerPrefs::SetString("LastSong", "song_07");
    PlayerPrefs::SetString("Empty", "");
    PlayerPrefs::SetString("Text", "\xD0\x9F\xD1\x80\xD0\xB8 \"q\" ;\n\xE2\x80\x8A end");
    PlayerPrefs::SetInt("Replaced", 1);
    PlayerPrefs::SetString("Replaced", "now text");
    PlayerPrefs::Close();

    EXPECT_EQ(PlayerPrefs::GetInt("Money"), -250);
    EXPECT_EQ(PlayerPrefs::GetInt("Max"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetFloat("RecordLevel"), -1.f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), 1.17549435e-38f);
    EXPECT_EQ(PlayerPrefs::GetString("LastSong"), "song_07");
    EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
    EXPECT_EQ(PlayerPrefs::GetString("Empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("Text"), "\xD0\x9F\xD1\x80\xD0\xB8 \"q\" ;\n\xE2\x80\x8A end");
    EXPECT_EQ(PlayerPrefs::GetString("Replaced"), "now text");
    // One key holds one value: storing text removed the number 1, so reading it as an int gives
    // the default.
    EXPECT_EQ(PlayerPrefs::GetInt("Replaced", 9), 9);
    EXPECT_EQ(JournalMode(PlayerPrefs::DatabasePath()), "wal");
}

TEST_F(PlayerPrefsTest, MissingOrOtherTypedKeysReadAsTheDefault)
{
    PlayerPrefs::SetInt("AnInt", 5);
    PlayerPrefs::SetString("AText", "7");
    EXPECT_EQ(PlayerPrefs::GetInt("Missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Missing", 42), 42);
    EXPECT_EQ(PlayerPrefs::GetFloat("Missing", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Missing", "x"), "x");
    // Nothing is converted between types: the int 5 isn't read as 5.0, nor the text "7" as 7. Such
    // a mismatch isn't logged as an error either.
    EXPECT_EQ(PlayerPrefs::GetFloat("AnInt", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("AText", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("AnInt", "d"), "d");
    EXPECT_FALSE(PlayerPrefs::HasKey("Missing"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllAreKeptOnDisk)
{
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that isn't there does nothing and leaves the others alone.
    PlayerPrefs::DeleteKey("never-there");
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    // Clearing removes the entries, not the store, which takes new values straight away.
    PlayerPrefs::SetInt("after", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 4);
}

TEST_F(PlayerPrefsTest, ChangingTheDataFolderSwitchesToThatFolderStore)
{
    PlayerPrefs::SetInt("where", 1);
    const std::string other = dir + "/other";
    Application::SetPersistentDataPath(other);
    // No Close comes before this: the store notices the new folder on its next use and creates it.
    // Going back finds 1, so the 2 went to the other file only.
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
    PlayerPrefs::SetInt("where", 2);
    EXPECT_TRUE(std::filesystem::exists(other + "/prefs.sqlite"));
    Application::SetPersistentDataPath(dir);
    EXPECT_EQ(PlayerPrefs::GetInt("where"), 1);
}

TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideWithALogLineAndDefaultsStart)
{
    const std::string path = PlayerPrefs::DatabasePath();
    const std::string garbage(4096, '\x5a');
    // Put in place before any key is read, so the store meets it on opening. It is one repeated
    // byte and lacks the header SQLite expects.
    ASSERT_TRUE(engine::File::WriteAllText(path, garbage));

    EXPECT_EQ(PlayerPrefs::GetInt("Money", 7), 7);

    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // Matches only at the start of the name; the part after the prefix varies, so the folder
        // is searched.
        if (entry.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0)
            aside.push_back(entry.path().string());
    }
    ASSERT_EQ(aside.size(), 1u);
    // The damaged file is moved byte for byte, not deleted, and the one log line says where to.
    EXPECT_EQ(engine::File::ReadAllText(aside[0]), garbage);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("moved to " + aside[0]), std::string::npos);

    // The replacement is a real file, not a store in memory: the value is still there after Close.
    PlayerPrefs::SetInt("Money", 3);
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 3);
}

TEST_F(PlayerPrefsTest, UnopenableFolderStillRunsFromMemoryWithALogLine)
{
    // A plain file where the data folder should be: nothing can be created under it.
    const std::string blocker = dir + "/blocked";
    ASSERT_TRUE(engine::File::WriteAllText(blocker, "not a folder"));
    Application::SetPersistentDataPath(blocker);

    PlayerPrefs::SetInt("Money", 11);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 11);
    EXPECT_FALSE(errors.empty());
    // The file in the way is neither replaced nor changed.
    EXPECT_EQ(engine::File::ReadAllText(blocker), "not a folder");
}
