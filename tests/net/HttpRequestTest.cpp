/*
 * Runs HttpRequest against a LocalHttpServer that each test builds for itself, covering plain
 * downloads, failures, stalls, cancelling, limits and streaming to a file. A test registers a body
 * or picks a fault path, starts the transfer, then polls until isDone() before it reads the
 * outcome. The stall timeout, the limits and the active count are static, so they outlive a single
 * test: whoever changes a setting puts it back, and several tests end by checking that no transfer
 * is still counted.
 */
#include "engine/net/HttpRequest.h"
#include "engine/Engine.h"
#include "engine/storage/File.h"
#include "tests/net/PollUntil.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScratchDir.h"

#include <filesystem>

#include <gtest/gtest.h>

using engine::HttpRequest;
using zs_test::LocalHttpServer;
using zs_test::PollUntil;

TEST(HttpRequest, DownloadsTheServerBytesExactly)
{
    LocalHttpServer server;
    const auto bytes = LocalHttpServer::Pattern(300000);
    server.Put("song.mp3", bytes);
    auto request = HttpRequest::Get(server.songsUrl() + "song.mp3");
    // Nothing has polled since Get returned, so the request must still be at its starting state
    // here.
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->progress(), 0.f);

    ASSERT_TRUE(PollUntil([&] { return request->isDone(); }));
    EXPECT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->progress(), 1.f);
    EXPECT_EQ(request->downloadedBytes(), bytes.size());
    EXPECT_EQ(request->data(), bytes);
    // The request object is still held at this point, so the count follows running transfers, not
    // living objects.
    EXPECT_EQ(HttpRequest::activeCount(), 0u);
}

TEST(HttpRequest, FailuresEndTheTransferWithAReason)
{
    LocalHttpServer server;
    struct Case {
        std::string url;
        std::string reasonPart;
    };
    // The cut case announces 20000 bytes and sends half, hence "10000 bytes remaining". The last
    // two URLs are refused for their scheme, yet they still come back as a request that ends with
    // an error, so a caller needs no second way of handling failure.
    const Case cases[] = {
        {server.songsUrl() + "missing.mp3", "HTTP error 404"},
        {server.base() + "fault/status/503", "HTTP error 503"},
        {server.base() + "fault/cut/20000", "10000 bytes remaining"},
        {"http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/zestrolla/a.mp3", "connect"},
        {"file:///etc/hostname", "not supported"},
        {"gopher://127.0.0.1/x", "not supported"},
    };
    for (const Case& c : cases) {
        auto request = HttpRequest::Get(c.url);
        ASSERT_TRUE(PollUntil([&] { return request->isDone(); })) << c.url;
        EXPECT_FALSE(request->succeeded()) << c.url;
        EXPECT_NE(request->error().find(c.reasonPart), std::string::npos) << c.url << ": " << request->error();
    }
}

TEST(HttpRequest, ACutTransferKeepsOnlyWhatArrivedAndIsAFailure)
{
    LocalHttpServer server;
    auto request = HttpRequest::Get(server.base() + "fault/cut/20000");
    ASSERT_TRUE(PollUntil([&] { return request->isDone(); }));
    EXPECT_FALSE(request->succeeded());
    // Progress stays at 10000 / 20000 = 0.5: being done does not push it to 1 when the transfer
    // failed.
    EXPECT_EQ(request->downloadedBytes(), 10000u);
    EXPECT_FLOAT_EQ(request->progress(), 0.5f);
}

TEST(HttpRequest, ProgressFollowsTheBytesThatArrived)
{
    LocalHttpServer server;
    const std::size_t chunks = 4;
    // The last argument gates the file: the body waits until Release lets chunks through, which
    // makes each intermediate progress value reproducible.
    server.Put("slow.mp3", LocalHttpServer::Pattern(chunks * LocalHttpServer::kChunk), true);
    auto request = HttpRequest::Get(server.songsUrl() + "slow.mp3");
    for (std::size_t sent = 1; sent <= chunks; ++sent) {
        server.Release();
        // Waiting for an exact count works because the server cannot run ahead of the chunks
        // released so far.
        ASSERT_TRUE(PollUntil([&] { return request->downloadedBytes() == sent * LocalHttpServer::kChunk; }));
        // With 4 chunks this checks 0.25, 0.5 and 0.75; the full value is checked after the
        // transfer has ended.
        if (sent < chunks) {
            EXPECT_FLOAT_EQ(request->progress(), static_cast<float>(sent) / chunks);
        }
    }
    ASSERT_TRUE(PollUntil([&] { return request->isDone(); }));
    EXPECT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->progress(), 1.f);
}

TEST(HttpRequest, AServerThatSendsNothingMoreFailsAfterTheStallTimeout)
{
    EXPECT_EQ(HttpRequest::stallTimeout(), 30.0);
    LocalHttpServer server;
    server.Put("stalls.mp3", LocalHttpServer::Pattern(5000), true);
    // The short timeout is in force just while Get runs, so the request has to keep the value it
    // started with. Restoring it before the first ASSERT means an early return cannot leave 0.2 s
    // behind for later tests.
    HttpRequest::SetStallTimeout(0.2);
    auto request = HttpRequest::Get(server.songsUrl() + "stalls.mp3");
    HttpRequest::SetStallTimeout(30.0);
    server.Release(); // one chunk, then silence
    ASSERT_TRUE(PollUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->error(), "no data received for 0.2 s");
    EXPECT_EQ(request->downloadedBytes(), LocalHttpServer::kChunk);
    EXPECT_EQ(HttpRequest::activeCount(), 0u);
}

TEST(HttpRequest, TwoTransfersRunSideBySideAndDroppingOneCancelsIt)
{
    LocalHttpServer server;
    const auto first = LocalHttpServer::Pattern(150000, 1);
    const auto second = LocalHttpServer::Pattern(90000, 2);
    // The bodies differ in length, so bytes delivered to the wrong request would fail the
    // comparisons below.
    server.Put("a.mp3", first);
    server.Put("b.mp3", second);
    // Gated and never released, so this transfer cannot finish by itself and a falling count can
    // come just from the drop.
    server.Put("stalls.mp3", LocalHttpServer::Pattern(5000), true);
    auto a = HttpRequest::Get(server.songsUrl() + "a.mp3");
    auto b = HttpRequest::Get(server.songsUrl() + "b.mp3");
    auto dropped = HttpRequest::Get(server.songsUrl() + "stalls.mp3");
    EXPECT_EQ(HttpRequest::activeCount(), 3u);
    // Dropping the pointer must cancel at once: the count goes from 3 to 2 with no poll in
    // between.
    dropped.reset();
    EXPECT_EQ(HttpRequest::activeCount(), 2u);

    ASSERT_TRUE(PollUntil([&] { return a->isDone() && b->isDone(); }));
    EXPECT_EQ(a->data(), first);
    EXPECT_EQ(b->data(), second);

    auto aborted = HttpRequest::Get(server.songsUrl() + "stalls.mp3");
    // Unlike a drop, Abort leaves the object readable, already done and with its reason set.
    aborted->Abort();
    EXPECT_TRUE(aborted->isDone());
    EXPECT_EQ(aborted->error(), "aborted");
    EXPECT_EQ(HttpRequest::activeCount(), 0u);
}

TEST(HttpRequest, TheEngineFrameDrivesTransfersForEachNewEngine)
{
    LocalHttpServer server;
    server.Put("song.mp3", LocalHttpServer::Pattern(5000));
    // The second round proves that a new engine picks up transfers after an earlier one was
    // destroyed. The request is declared after the engine, so it is destroyed first.
    for (int round = 0; round < 2; ++round) {
        engine::Engine frames;
        auto request = HttpRequest::Get(server.songsUrl() + "song.mp3");
        // No PollUntil here, because Tick alone has to move the transfer. The cap turns a transfer
        // that never ends into a failed check instead of a hang.
        for (int i = 0; i < 200000 && !request->isDone(); ++i) frames.Tick(1.f / 60.f);
        EXPECT_TRUE(request->succeeded()) << "round " << round << ": " << request->error();
    }
}

// Every transfer is bounded: by size (announced or not), by a speed that is too low for
// too long, and overall; a body streamed to a file leaves nothing behind when it fails.
TEST(HttpRequest, BoundsEndHostileAnswersWithTheirReason)
{
    LocalHttpServer server;
    const std::string folder = zs_test::ScratchDir();
    const HttpRequest::Limits kept = HttpRequest::limits();
    struct Case {
        std::string url;
        HttpRequest::Limits limits;
        std::string reason;
    };
    // Each case sets the bound it tests and leaves the others at zero. The announced 2147483648
    // bytes are 2 GiB against a limit of 64 MiB.
    const Case cases[] = {
        {server.base() + "fault/endless", {1024 * 1024, 0, 0, 0}, "the answer is larger than the limit of 1 MiB"},
        {server.base() + "fault/announce/2147483648",
         {64LL * 1024 * 1024, 0, 0, 0},
         "the announced size is larger than the limit of 64 MiB"},
        {server.base() + "fault/trickle", {0, 100, 1, 0}, "too slow"},
        {server.base() + "fault/trickle", {0, 0, 0, 1}, "timed out"},
    };
    for (const Case& c : cases) {
        HttpRequest::SetLimits(c.limits);
        const std::string path = folder + "/body.part";
        auto request = HttpRequest::Download(c.url, path);
        // The old limits return before any ASSERT can leave the test, so the request must have
        // taken its own at the start.
        HttpRequest::SetLimits(kept);
        ASSERT_TRUE(PollUntil([&] { return request->isDone(); })) << c.url;
        EXPECT_FALSE(request->succeeded()) << c.url;
        EXPECT_NE(request->error().find(c.reason), std::string::npos) << c.url << ": " << request->error();
        // One ceiling serves all cases: the endless body may fill its 1 MiB, while the announced
        // one must be refused long before its 64 MiB.
        EXPECT_LE(request->downloadedBytes(), 1024u * 1024u) << c.url;
        EXPECT_FALSE(std::filesystem::exists(path)) << c.url;
    }
    EXPECT_EQ(HttpRequest::activeCount(), 0u);
}

TEST(HttpRequest, ADownloadStreamsTheBodyToItsFile)
{
    LocalHttpServer server;
    const auto bytes = LocalHttpServer::Pattern(300000);
    server.Put("song.mp3", bytes);
    const std::string path = zs_test::ScratchDir() + "/song.part";
    auto request = HttpRequest::Download(server.songsUrl() + "song.mp3", path);
    ASSERT_TRUE(PollUntil([&] { return request->isDone(); }));
    EXPECT_TRUE(request->succeeded()) << request->error();
    EXPECT_TRUE(request->data().empty()); // nothing held in memory
    EXPECT_EQ(request->downloadedBytes(), bytes.size());
    // Read while the request is still alive, so the file has to be complete by the time isDone()
    // turns true.
    EXPECT_EQ(engine::File::ReadAllBytes(path), bytes);
}
