#include "engine/storage/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using engine::PlayerPrefs;

namespace {

std::string KeyOf(int round, int index) { return "r" + std::to_string(round) + ".k" + std::to_string(index); }

// The child writes keys as fast as it can and reports each one on the pipe only after
// the write returned, so every index the parent reads names a committed value.
[[noreturn]] void WriteBurst(int round, int reportFd)
{
    for (int index = 0;; ++index) {
        switch (index % 3) {
        case 0:
            PlayerPrefs::SetInt(KeyOf(round, index), index * 7 + round);
            break;
        case 1:
            PlayerPrefs::SetFloat(KeyOf(round, index), static_cast<float>(index) + 0.25f);
            break;
        default:
            PlayerPrefs::SetString(KeyOf(round, index), "value " + std::to_string(index));
            break;
        }
        PlayerPrefs::SetInt("r" + std::to_string(round) + ".last", index);
        if (::write(reportFd, &index, sizeof index) != sizeof index) ::_exit(1);
    }
}

bool ReadIndex(int fd, int& index) { return ::read(fd, &index, sizeof index) == sizeof index; }

void ExpectCommitted(int round, int index)
{
    const std::string key = KeyOf(round, index);
    switch (index % 3) {
    case 0:
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), index * 7 + round) << key;
        break;
    case 1:
        EXPECT_EQ(PlayerPrefs::GetFloat(key, -1.f), static_cast<float>(index) + 0.25f) << key;
        break;
    default:
        EXPECT_EQ(PlayerPrefs::GetString(key), "value " + std::to_string(index)) << key;
        break;
    }
}

} // namespace

TEST(PlayerPrefsCrash, EveryCommittedWriteSurvivesAKillAtARandomMoment)
{
    engine::Application::SetPersistentDataPath(zs_test::ScratchDir());
    std::mt19937 random(20261223);
    std::vector<int> committedPerRound;

    for (int round = 0; round < 20; ++round) {
        PlayerPrefs::Close(); // the child must open its own connection
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteBurst(round, fds[1]);
        }
        ::close(fds[1]);

        const int killAfter = std::uniform_int_distribution<int>(1, 400)(random);
        int last = -1;
        int index = 0;
        while (last + 1 < killAfter && ReadIndex(fds[0], index)) last = index;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself in round " << round;
        while (ReadIndex(fds[0], index)) // reports already in the pipe were committed too
            last = index;
        ::close(fds[0]);
        committedPerRound.push_back(last);

        // The store opens and holds every value of this round and of the earlier ones.
        for (int r = 0; r <= round; ++r) {
            EXPECT_GE(PlayerPrefs::GetInt("r" + std::to_string(r) + ".last", -1), committedPerRound[r]);
            for (int i = 0; i <= committedPerRound[r]; ++i) ExpectCommitted(r, i);
        }
    }
    PlayerPrefs::Close();
}
