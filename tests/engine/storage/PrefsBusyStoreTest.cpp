#include "engine/log/Debug.h"
#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsDatabase.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::Application;
using engine::PlayerPrefs;

namespace {

// A store on disk with money in it, then a fault of one kind; whatever the fault, the
// store is never moved aside and its money is still there afterwards.
class PrefsBusyStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = zs_test::ScratchDir();
        Application::SetPersistentDataPath(dir);
        PlayerPrefs::SetInt("Money", 42);
        PlayerPrefs::Close();
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::SetCapture([this](engine::LogLevel, const std::string& line) { logs.push_back(line); });
    }
    void TearDown() override
    {
        PlayerPrefs::Close();
        engine::Debug::SetCapture(nullptr);
        engine::Debug::SetEchoToStderr(true);
        ::chmod(dir.c_str(), 0755);
    }

    bool Logged(const std::string& part) const
    {
        for (const auto& line : logs)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // The money as a fresh launch reads it, and no copy moved aside.
    int MoneyOnDisk()
    {
        PlayerPrefs::Close();
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
        return PlayerPrefs::GetInt("Money", -1);
    }

    // Runs `body` in a child process (a file-size limit or a lesser user must not outlive
    // the test); true when it exited with 0.
    template <typename Body> static bool InChild(Body body)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            engine::Debug::SetCapture(nullptr);
            ::_exit(body() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::string dir;
    std::vector<std::string> logs;
};

TEST_F(PrefsBusyStoreTest, ALockedStoreKeepsWritesInMemoryAndWritesThemOnceFree)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(PlayerPrefs::DatabasePath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE prefs SET value = value WHERE key = 'Money'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 42); // read as it is
    PlayerPrefs::SetInt("Money", 50);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 50);
    EXPECT_TRUE(Logged("is locked by another program"));
    EXPECT_FALSE(Logged("damaged"));

    // The other program's own commit still goes through.
    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    PlayerPrefs::Save();
    EXPECT_TRUE(Logged("takes writes again"));
    EXPECT_EQ(MoneyOnDisk(), 50);
}

TEST_F(PrefsBusyStoreTest, AReadOnlyStoreIsReadAndTheSessionsWritesStayInMemory)
{
    ASSERT_EQ(::chmod(PlayerPrefs::DatabasePath().c_str(), 0444), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
    const bool ok = InChild([this] {
        // Root writes anywhere: as nobody, the folder really is read-only.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
        const bool read = PlayerPrefs::GetInt("Money") == 42;
        PlayerPrefs::SetInt("Money", 60);
        const bool kept = PlayerPrefs::GetInt("Money") == 60;
        PlayerPrefs::Close();
        return read && kept;
    });
    ::chmod(dir.c_str(), 0755);
    ::chmod(PlayerPrefs::DatabasePath().c_str(), 0644);
    EXPECT_TRUE(ok);
    EXPECT_EQ(MoneyOnDisk(), 42);
}

TEST_F(PrefsBusyStoreTest, AFullDiskKeepsTheFileAndWritesOnceThereIsRoom)
{
    const bool ok = InChild([this] {
        std::vector<std::string> lines;
        engine::Debug::SetCapture([&lines](engine::LogLevel, const std::string& line) { lines.push_back(line); });
        const bool read = PlayerPrefs::GetInt("Money") == 42; // opened while there is room
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit full{1024, limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
        PlayerPrefs::SetInt("Money", 70);
        const bool kept = PlayerPrefs::GetInt("Money") == 70;
        bool said = false;
        for (const auto& line : lines) said = said || line.find("no space left") != std::string::npos;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        PlayerPrefs::Save();
        PlayerPrefs::Close();
        return read && kept && said;
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(MoneyOnDisk(), 70);
}

} // namespace
