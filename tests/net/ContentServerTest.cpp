/*
 * Serves a scratch folder over HTTP from a second thread and fetches one good and three bad
 * addresses at once. The good one must return the exact bytes, the others a plain 404.
 */
#include "tools/content-server/ContentServer.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/File.h"
#include "tests/net/PollUntil.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

using engine::HttpRequest;

TEST(ContentServer, ServesTheFolderUnderItsPathAndNothingElse)
{
    const std::string dir = zs_test::ScratchDir();
    std::filesystem::create_directories(dir + "/songs");
    const auto song = zs_test::LocalHttpServer::Pattern(40000);
    ASSERT_TRUE(engine::File::WriteAllBytes(dir + "/songs/tune_05.mp3", song));
    // This file exists just beside the served folder, so a 404 for it means it was refused, not
    // that it was absent.
    ASSERT_TRUE(engine::File::WriteAllText(dir + "/private.txt", "outside"));

    ContentServer server(dir + "/songs");
    // Port 0 asks the system for a free port; binding before the thread starts makes the number
    // known for the addresses below.
    const int port = server.Bind(0);
    ASSERT_GT(port, 0);
    std::thread serving([&server] { server.Serve(); });
    const std::string host = "http://127.0.0.1:" + std::to_string(port);
    EXPECT_EQ(server.baseUrl(), host + "/zestrolla/");

    auto good = HttpRequest::Get(server.baseUrl() + "tune_05.mp3");
    auto missing = HttpRequest::Get(server.baseUrl() + "tune_99.mp3");
    // With %2F decoded this is ../private.txt, a path that leads to the existing file.
    auto climbing = HttpRequest::Get(server.baseUrl() + "..%2Fprivate.txt");
    auto outside = HttpRequest::Get(host + "/private.txt");
    ASSERT_TRUE(zs_test::PollUntil(
        [&] { return good->isDone() && missing->isDone() && climbing->isDone() && outside->isDone(); }));
    server.Stop();
    serving.join();

    EXPECT_TRUE(good->succeeded()) << good->error();
    EXPECT_EQ(good->data(), song);
    for (const auto* refused : {&missing, &climbing, &outside})
        EXPECT_EQ((*refused)->error(), "HTTP error 404") << (*refused)->url();
}
