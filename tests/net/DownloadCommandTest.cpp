/*
 * Runs the game executable as a child process with --download and checks its exit status, its
 * output and the files in the data folder. A local server supplies the song, and the fixture's
 * manager then reloads the same folder as the next launch would.
 */
#include "engine/storage/File.h"
#include "tests/audio/ToneEncoder.h"
#include "tests/game/progress/ProgressFixture.h"
#include "tests/support/LocalHttpServer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Outcome {
    // Stays at -1 when the child could not be started or did not exit normally, which no expected
    // status matches.
    int status = -1;
    std::string out;
};

// Runs the game executable with these arguments and collects its standard output.
Outcome RunGame(const std::vector<std::string>& args)
{
    std::vector<char*> argv{const_cast<char*>(ZS_APP_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // posix_spawn finds the end of the arguments by this null pointer. The others point into args,
    // which outlives the call.
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the pipe's write end becomes standard output, and the read end is closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ZS_APP_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    Outcome outcome;
    char buffer[512];
    // The loop ends when no process holds the write end any more, so the parent has to close its
    // own copy first. Reading before waiting also keeps a child with much output from blocking on
    // a full pipe.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        outcome.out.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    return outcome;
}

} // namespace

using DownloadCommandTest = ProgressFixture;

TEST_F(DownloadCommandTest, DownloadedSongCountsAsAvailableOnTheNextLaunch)
{
    zs_test::LocalHttpServer server;
    ToneShape tone;
    tone.frames = 11025;
    const auto song = EncodeTone(tone);
    server.Put("s3.mp3", song);

    const Outcome ok =
        RunGame({"--headless", "--data-dir", dataDir, "--content-url", server.songsUrl(), "--download", "s3"});
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out, dataDir + "/s3.mp3\n");
    EXPECT_EQ(engine::File::ReadAllBytes(dataDir + "/s3.mp3"), song);

    manager->LoadAllData();
    EXPECT_EQ(MarkedAvailable(), (std::vector<std::string>{"b1", "b2", "b3", "b4", "s3"}));
}

TEST_F(DownloadCommandTest, FailuresAndBadArgumentsExitNonZeroAndKeepNothing)
{
    zs_test::LocalHttpServer server;
    const std::string url = server.songsUrl();
    // Status 1 is a download that was tried and failed; status 2 is a bad argument, here an
    // address without its final slash and an id that climbs out of the folder.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"--headless", "--data-dir", dataDir, "--content-url", url, "--download", "s9"}, 1},
        {{"--headless", "--data-dir", dataDir, "--content-url", url.substr(0, url.size() - 1), "--download", "s9"}, 2},
        {{"--headless", "--data-dir", dataDir, "--content-url", url, "--download", "../escape"}, 2},
    };
    for (const auto& [args, status] : cases) {
        const Outcome outcome = RunGame(args);
        EXPECT_EQ(outcome.status, status) << args[4] << " " << args[6];
        EXPECT_EQ(outcome.out, "");
    }
    EXPECT_FALSE(engine::File::Exists(dataDir + "/s9.mp3"));
    // The one request comes from the first case: bad arguments are refused before the server is
    // asked.
    EXPECT_EQ(server.requestCount(), 1);
}
