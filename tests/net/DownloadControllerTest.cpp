/*
 * Downloads songs from a local server through the manager or the controller's coroutines, then
 * checks callbacks, logs, the song list and the data folder. A download reports percents, is
 * checked by decoding it, and ends with one true or false; a file is kept under its final name
 * only if the check passed. The server address, content path, request limits and audio device are
 * shared by the whole process, so a test that changes one for a special case puts it back. The
 * load coroutines are covered as well, since a kept song that fails to decode leads back into a
 * download.
 */
#include "engine/audio/AudioListener.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/File.h"
#include "game/music/SoundController.h"
#include "tests/audio/ToneEncoder.h"
#include "tests/game/progress/ProgressFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RealTimeAudioDevice.h"

#include <filesystem>

using zs_test::LocalHttpServer;

namespace {

// Different pitches give different file bytes, so a comparison can tell which song was kept.
std::vector<std::uint8_t> Song(float hz)
{
    ToneShape tone;
    tone.frames = 22050;
    tone.hz = hz;
    return EncodeTone(tone);
}

// What one download reported, in the order it was reported.
struct Report {
    std::vector<int> percents;
    std::vector<bool> finished;
    std::vector<std::string> order; // "percent" or "finished"

    // The returned callbacks hold a pointer to this report, so it must stay in place until its
    // download has finished.
    std::function<void(int)> OnPercent()
    {
        return [this](int p) {
            percents.push_back(p);
            order.push_back("percent");
        };
    }
    std::function<void(bool)> OnLoaded()
    {
        return [this](bool ok) {
            finished.push_back(ok);
            order.push_back("finished");
        };
    }
};

} // namespace

class DownloadControllerTest : public ProgressFixture {
protected:
    void SetUp() override
    {
        ProgressFixture::SetUp();
        // The address is static, so it is set again for each test: the server is a new one with
        // its own port.
        DownloadController::urlServer = server.songsUrl();
        manager->LoadAllData();
    }

    void Download(const std::string& id, Report& report)
    {
        manager->DownloadThisTrack(id, report.OnPercent(), report.OnLoaded());
    }

    bool RunUntilFinished(const Report& report)
    {
        return RunUntilInTime([&] { return !report.finished.empty(); });
    }

    // The data folder holds exactly these song files and nothing half-written.
    std::vector<std::string> KeptFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
            const std::string name = entry.path().filename().string();
            // Leaves out prefs.sqlite and files whose names begin with it, which belong to the
            // settings store and not to the songs.
            if (name.rfind("prefs.sqlite", 0) != 0) names.push_back(name);
        }
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    LocalHttpServer server;
};

TEST_F(DownloadControllerTest, AGoodDownloadKeepsTheServerBytesAndMakesTheSongAvailable)
{
    const auto bytes = Song(440.f);
    // The last argument makes the server hold the body back and send a chunk per Release, so
    // progress can be followed step by step.
    server.Put("s1.mp3", bytes, true);
    Report report;
    Download("s1", report);
    // Rounds up, so a last partial chunk is released too: a body one byte longer than a chunk
    // takes two.
    const std::size_t chunks = (bytes.size() + LocalHttpServer::kChunk - 1) / LocalHttpServer::kChunk;
    for (std::size_t sent = 1; sent <= chunks; ++sent) {
        server.Release();
        const int atLeast = static_cast<int>(sent * LocalHttpServer::kChunk * 100 / bytes.size());
        // The last chunk is usually partial, so atLeast can pass 100 there; the cap of 99 allows
        // for a download that ends without reporting 100.
        ASSERT_TRUE(RunUntilInTime(
            [&] { return !report.finished.empty() || report.percents.back() >= std::min(atLeast, 99); }));
    }
    ASSERT_TRUE(RunUntilFinished(report));

    EXPECT_EQ(report.finished, std::vector<bool>{true});
    EXPECT_EQ(report.order.back(), "finished"); // no percent after the end, no extra 100
    ASSERT_FALSE(report.percents.empty());
    EXPECT_EQ(report.percents.front(), 0);
    EXPECT_TRUE(std::is_sorted(report.percents.begin(), report.percents.end()));
    // At least four different values show that progress came in steps and did not jump from 0 to
    // the end.
    EXPECT_GT(std::set<int>(report.percents.begin(), report.percents.end()).size(), 3u);
    EXPECT_LE(report.percents.back(), 100);

    const std::string path = DownloadController::GetFullPathPlatform("s1.mp3");
    EXPECT_EQ(path, dataDir + "/s1.mp3");
    EXPECT_EQ(engine::File::ReadAllBytes(path), bytes);
    EXPECT_TRUE(DownloadController::CheckTrackOnDevice("s1"));
    EXPECT_TRUE(Logged("File save to " + path));
    EXPECT_TRUE(manager->GetOnePlateTrackInfo("s1")->isDownloadTrack);
    EXPECT_EQ(Available(), (std::vector<std::string>{"b1", "b2", "b3", "b4", "s1"}));
    EXPECT_EQ(KeptFiles(), std::vector<std::string>{"s1.mp3"});

    // The next launch finds the kept song on the device.
    manager->listOnePlateTrackInfo = ContentList();
    // A fresh list is marked from the files on the device. s1 now appears at its place in the
    // list, between b2 and b3, not at the end where the finished download had put it.
    manager->LoadAllData();
    EXPECT_EQ(MarkedAvailable(), (std::vector<std::string>{"b1", "b2", "s1", "b3", "b4"}));
}

TEST_F(DownloadControllerTest, AFailedDownloadReportsFalseAndLeavesNothingBehind)
{
    const int closedPort = LocalHttpServer::ClosedPort();
    server.Put("bad.mp3", LocalHttpServer::Pattern(4000)); // arrives whole but is no audio
    // Held back and never released, so this body sends nothing and runs into the stall timeout.
    server.Put("stall.mp3", Song(300.f), true);
    struct Case {
        std::string url;
        std::string id;
        std::string logPart;
    };
    // The cases fail at different stages: no such file, no connection, a body cut short, a whole
    // body that is not audio, and a body that never comes.
    const Case cases[] = {
        {server.songsUrl(), "s2", "HTTP error 404"},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/zestrolla/", "s2", "connect"},
        {server.base() + "fault/cut/", "20000", "bytes remaining"},
        {server.songsUrl(), "bad", "is not the song"},
        {server.songsUrl(), "stall", "no data received for 0.2 s"},
    };
    // Short enough to keep the stalled case quick; the setting applies to all requests, so it is
    // set to 30 s again after the loop.
    engine::HttpRequest::SetStallTimeout(0.2);
    for (const Case& c : cases) {
        DownloadController::urlServer = c.url;
        logs.clear();
        int clips = 0;
        Report report;
        const auto before = Available();
        auto onClip = [&clips](engine::AudioClipPtr) { ++clips; };
        // Started directly, not through the manager, because only this call takes a clip callback,
        // which must stay silent on failure.
        downloads->StartCoroutine(
            DownloadController::IEnumDownloadTrack(c.id, onClip, report.OnPercent(), report.OnLoaded()));
        ASSERT_TRUE(RunUntilFinished(report)) << c.id;

        EXPECT_EQ(report.finished, std::vector<bool>{false}) << c.id;
        EXPECT_EQ(clips, 0) << c.id;
        EXPECT_TRUE(Logged(c.logPart)) << c.id;
        EXPECT_TRUE(KeptFiles().empty()) << c.id;
        EXPECT_EQ(Available(), before) << c.id;
    }
    engine::HttpRequest::SetStallTimeout(30.0);
}

TEST_F(DownloadControllerTest, UnsafeIdsAreRefusedBeforeAnyRequest)
{
    // These ids would change the path, hide the file or leave it nameless, or turn part of the
    // address into a query or a fragment.
    for (const char* id : {"../prefs", "a/b", ".hidden", "", "x?y=1", "s1#frag"}) {
        Report report;
        Download(id, report);
        ASSERT_TRUE(RunUntilFinished(report)) << id;
        EXPECT_EQ(report.finished, std::vector<bool>{false}) << id;
        EXPECT_TRUE(Logged("refused to download the song id")) << id;
    }
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(KeptFiles().empty());
}

TEST_F(DownloadControllerTest, TwoDownloadsAtOnceEachKeepTheirOwnFile)
{
    const auto first = Song(330.f);
    const auto second = Song(550.f);
    server.Put("s1.mp3", first);
    server.Put("s2.mp3", second);
    Report a, b;
    Download("s1", a);
    Download("s2", b);
    // Both downloads advance in the same frames, so a shared buffer or temporary name would show
    // up as swapped or damaged files.
    ASSERT_TRUE(RunUntilInTime([&] { return !a.finished.empty() && !b.finished.empty(); }));
    EXPECT_EQ(a.finished, std::vector<bool>{true});
    EXPECT_EQ(b.finished, std::vector<bool>{true});
    EXPECT_EQ(engine::File::ReadAllBytes(dataDir + "/s1.mp3"), first);
    EXPECT_EQ(engine::File::ReadAllBytes(dataDir + "/s2.mp3"), second);
    EXPECT_EQ(KeptFiles(), (std::vector<std::string>{"s1.mp3", "s2.mp3"}));
}

TEST_F(DownloadControllerTest, ASecondDownloadReplacesTheKeptFile)
{
    server.Put("s3.mp3", Song(250.f));
    Report first;
    Download("s3", first);
    ASSERT_TRUE(RunUntilFinished(first));
    const auto newer = Song(800.f);
    // Putting the same name again replaces what the server answers, so the second download gets
    // other bytes.
    server.Put("s3.mp3", newer);
    Report second;
    Download("s3", second);
    ASSERT_TRUE(RunUntilFinished(second));
    EXPECT_EQ(second.finished, std::vector<bool>{true});
    EXPECT_EQ(engine::File::ReadAllBytes(dataDir + "/s3.mp3"), newer);
    EXPECT_EQ(KeptFiles(), std::vector<std::string>{"s3.mp3"});
}

TEST_F(DownloadControllerTest, KeptAndBuiltInSongsLoadAsClipsNamedAfterTheirIds)
{
    const auto bytes = Song(440.f);
    ASSERT_TRUE(engine::File::WriteAllBytes(dataDir + "/s1.mp3", bytes));
    const std::string content = dataDir + "/content";
    std::filesystem::create_directories(content + "/TrackInBuild");
    ASSERT_TRUE(engine::File::WriteAllBytes(content + "/TrackInBuild/b2.mp3", bytes));
    ASSERT_TRUE(engine::File::WriteAllText(content + "/TrackInBuild/b2.json", "{}"));
    ASSERT_TRUE(engine::File::WriteAllText(dataDir + "/broken.mp3", "not audio"));
    engine::Application::SetContentPath(content);

    std::vector<engine::AudioClipPtr> clips;
    auto onClip = [&clips](engine::AudioClipPtr clip) { clips.push_back(std::move(clip)); };
    downloads->StartCoroutine(DownloadController::IEnumLoadTrackFromDevice("s1", onClip));
    downloads->StartCoroutine(DownloadController::IEnumLoadTrackFromDevice("s2", onClip)); // not kept
    downloads->StartCoroutine(DownloadController::IEnumLoadTrackFromDevice("broken", onClip)); // does not play
    downloads->StartCoroutine(DownloadController::IEnumLoadTrackFromDevice("../s1", onClip)); // refused
    // Within these frames the three bad ids call back with nothing at all, so a single clip
    // arrives.
    Frames(3);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0]->name(), "s1");
    EXPECT_GT(clips[0]->samples(), 0);
    EXPECT_TRUE(Logged("does not play"));

    clips.clear();
    for (const char* id : {"b2", "b9", "../content/TrackInBuild/b2"})
        downloads->StartCoroutine(DownloadController::IEnumLoadTrackFromResources(id, onClip));
    // The built-in loader differs: it has called back for all three ids before any frame is run,
    // with a null clip for those it cannot load, so results stay in the order of the ids.
    ASSERT_EQ(clips.size(), 3u);
    ASSERT_TRUE(clips[0]);
    EXPECT_EQ(clips[0]->name(), "b2");
    EXPECT_FALSE(clips[1]);
    EXPECT_FALSE(clips[2]);
    // The path is global and this folder is scratch data, so it must not carry over into another
    // test.
    engine::Application::SetContentPath("");
}

// What the server sends must be the song: a forged length, audio shorter than the last
// note and an answer too large are refused, and nothing is kept.
TEST_F(DownloadControllerTest, AnAnswerThatIsNotTheSongIsRefusedAndNotKept)
{
    auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundController>();
    InfoOneTrack record;
    record.nameTrack = "s1";
    // The last time, 2.5 s, is what a download of s1 has to reach. The deltas are the gaps between
    // notes: 2.5 - 0.2 = 2.3.
    record.listTimeAppearFromLibraryQuorvex = {0.2f, 2.5f};
    record.listDeltaTimeAppearFromLibraryQuorvex = {0.2f, 2.3f};
    sound->configTracks.listInfoOneTrack = {record};
    const auto second = Song(440.f); // half a second
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string reason;
    };
    // The first file claims far more frames than its data holds; the second is honest, but its 0.5
    // s stops short of the last note at 2.5 s.
    const Case cases[] = {
        {ForgeFrameCount(second, 0xFFFFFFF0u), "ends early"},
        {second, "it lasts 0.50 s but the last note is at 2.50 s"},
    };
    for (const Case& c : cases) {
        server.Put("s1.mp3", c.bytes);
        logs.clear();
        Report report;
        Download("s1", report);
        ASSERT_TRUE(RunUntilFinished(report)) << c.reason;
        EXPECT_EQ(report.finished, std::vector<bool>{false}) << c.reason;
        EXPECT_TRUE(Logged("the download of s1 is not the song")) << c.reason;
        EXPECT_TRUE(Logged(c.reason)) << c.reason;
        EXPECT_TRUE(KeptFiles().empty()) << c.reason;
        EXPECT_FALSE(manager->GetOnePlateTrackInfo("s1")->isDownloadTrack);
    }
    const engine::HttpRequest::Limits kept = engine::HttpRequest::limits();
    // The first limit is the size of an answer in bytes, here 1 MiB.
    engine::HttpRequest::SetLimits({1024 * 1024, 0, 0, 0});
    DownloadController::urlServer = server.base() + "fault/";
    Report endless;
    downloads->StartCoroutine(DownloadController::IEnumDownloadTrack("endless", nullptr, nullptr, endless.OnLoaded()));
    // The limits can be put back at once because the request took its own when the coroutine
    // started; the log below still names 1 MiB.
    engine::HttpRequest::SetLimits(kept);
    ASSERT_TRUE(RunUntilFinished(endless));
    EXPECT_EQ(endless.finished, std::vector<bool>{false});
    EXPECT_TRUE(Logged("the answer is larger than the limit of 1 MiB"));
    EXPECT_TRUE(KeptFiles().empty());
}

// A kept song that no longer plays, or is too short, is deleted and fetched again.
TEST_F(DownloadControllerTest, ABrokenKeptSongIsDeletedAndDownloadedAgain)
{
    const auto good = Song(440.f);
    server.Put("s1.mp3", good);
    // One file has content that does not decode, the other is empty. The second pass overwrites
    // the good song that the first one fetched.
    for (const std::string broken : {"not audio", ""}) {
        ASSERT_TRUE(engine::File::WriteAllText(dataDir + "/s1.mp3", broken));
        logs.clear();
        std::vector<engine::AudioClipPtr> clips;
        downloads->StartCoroutine(DownloadController::IEnumLoadTrackFromDevice(
            "s1", [&clips](engine::AudioClipPtr clip) { clips.push_back(std::move(clip)); }));
        // The caller gets one callback, with the new clip, after the deletion and the download; it
        // never sees the broken file.
        ASSERT_TRUE(RunUntilInTime([&] { return !clips.empty(); })) << broken;
        ASSERT_TRUE(clips[0]);
        EXPECT_EQ(clips[0]->name(), "s1");
        EXPECT_TRUE(Logged("it is deleted and downloaded again"));
        EXPECT_EQ(engine::File::ReadAllBytes(dataDir + "/s1.mp3"), good);
    }
}

// A launch after a download was cut short (the process killed midway) tidies up.
TEST_F(DownloadControllerTest, LeftoverPartialFilesAreRemovedAtStart)
{
    ASSERT_TRUE(engine::File::WriteAllText(dataDir + "/s1.mp3.part", std::string(3000, 'x')));
    ASSERT_TRUE(engine::File::WriteAllText(dataDir + "/s2.mp3.tmp-123-4", "x"));
    ASSERT_TRUE(engine::File::WriteAllBytes(dataDir + "/s3.mp3", Song(440.f)));
    // Adding a controller does the tidying at once, with no frame needed. Names ending in .part or
    // carrying .tmp- go, while the finished s3.mp3 stays.
    engine::GameObject::Create("Again")->AddComponent<DownloadController>();
    EXPECT_EQ(KeptFiles(), std::vector<std::string>{"s3.mp3"});
    EXPECT_TRUE(Logged("removed s1.mp3.part, left by an interrupted download"));
}

// The decode that checked a download is the one its first play gets; the hold ends there, and
// a later play decodes the kept file again.
TEST_F(DownloadControllerTest, ADownloadIsDecodedOnceForItsCheckAndItsFirstPlay)
{
    server.Put("s1.mp3", Song(440.f));
    engine::AudioClipPtr checked;
    Report report;
    downloads->StartCoroutine(DownloadController::IEnumDownloadTrack(
        "s1", [&](engine::AudioClipPtr clip) { checked = std::move(clip); }, report.OnPercent(), report.OnLoaded()));
    ASSERT_TRUE(RunUntilFinished(report));
    ASSERT_TRUE(checked);
    std::vector<engine::AudioClipPtr> played;
    auto onClip = [&played](engine::AudioClipPtr clip) { played.push_back(std::move(clip)); };
    downloads->StartCoroutine(DownloadController::IEnumLoadTrackFromDevice("s1", onClip));
    downloads->StartCoroutine(DownloadController::IEnumLoadTrackFromDevice("s1", onClip));
    ASSERT_EQ(played.size(), 2u);
    // The same object, not just an equal one, shows that the first play reused the checked clip.
    // The second has as many samples but is a new decode.
    EXPECT_EQ(played[0], checked);
    ASSERT_TRUE(played[1]);
    EXPECT_NE(played[1], checked);
    EXPECT_EQ(played[1]->samples(), checked->samples());
}

// In the window a built-in song decodes while the frames go on, and arrives once decoded.
TEST_F(DownloadControllerTest, ABuiltInSongDecodesWhileTheFramesGoOn)
{
    const std::string content = dataDir + "/content";
    std::filesystem::create_directories(content + "/TrackInBuild");
    ASSERT_TRUE(engine::File::WriteAllBytes(content + "/TrackInBuild/b2.mp3", Song(440.f)));
    engine::Application::SetContentPath(content);
    // With this device in use the built-in song is decoded in the background, not inside
    // StartCoroutine as in the test of kept and built-in songs.
    ASSERT_TRUE(engine::AudioListener::Use(std::make_shared<zs_test::RealTimeAudioDevice>()));
    engine::AudioClipPtr got;
    {
        // While this object lives the decode cannot finish, so the 20 frames prove that the game
        // does not wait for it.
        zs_test::HeldLoader held;
        downloads->StartCoroutine(
            DownloadController::IEnumLoadTrackFromResources("b2", [&](engine::AudioClipPtr clip) { got = clip; }));
        Frames(20);
        EXPECT_FALSE(got);
    }
    // Waits for the decode to finish; the clip is then handed over in the next frame, on the
    // game's own thread.
    zs_test::HeldLoader::Drain();
    Frames(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->name(), "b2");
    // The device is shared by the process, so it is shut down here and later tests do not play
    // through it.
    engine::AudioListener::Shutdown();
    engine::Application::SetContentPath("");
}
