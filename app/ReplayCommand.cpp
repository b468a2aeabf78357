/*
 * Plays a recording again without a window and judges whether it went the same way. RunReplay
 * parses the file, makes a scratch folder, points the data path at it and puts the recorded ad
 * settings and stored settings there. Play then runs the scene with its frames supplied by
 * ReplayFeed, and Verdict compares the outcome with the recording. The exit status is 0 for a
 * faithful replay, 1 for one that differed and 2 for one that could not be started.
 */
#include "app/ReplayCommand.h"
#include "app/AdsSetup.h"
#include "app/BotSession.h"
#include "app/Folders.h"
#include "app/GameVersion.h"
#include "app/RecordedPrefs.h"
#include "app/SessionEnd.h"
#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/replay/RecordedOptions.h"
#include "game/replay/ReplayFeed.h"
#include "game/scene/MainSceneBuilder.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// The replay plays in a folder of its own, so the player's progress is never touched; the song
// comes along when it was downloaded.
std::string MakeScratchFolder(const std::string& song)
{
    // This must still be the player's folder, since the song is looked for there; the caller
    // switches the data path afterwards.
    const std::string from = engine::Application::persistentDataPath();
    std::string pattern = (fs::temp_directory_path() / "zestrolla-replay-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so `pattern` then holds the real folder name. An
    // empty result tells the caller it failed.
    if (!mkdtemp(pattern.data())) return {};
    std::error_code ec;
    if (!song.empty() && fs::exists(from + "/" + song + ".mp3"))
        fs::copy_file(from + "/" + song + ".mp3", pattern + "/" + song + ".mp3", ec);
    return pattern;
}

bool WriteAdsConfig(const RunRecording& recording, const std::string& folder, CommandLine& replay)
{
    const auto& ads = recording.header.contains("ads_config") ? recording.header["ads_config"] : nullptr;
    // Cleared first so that the recording alone decides: an --ads-config given beside --replay has
    // no effect, and a recording without ad settings plays without them.
    replay.adsConfig.clear();
    if (ads.is_null()) return true;
    replay.adsConfig = folder + "/ads-config.json";
    // A string is text that did not parse as JSON when recorded, so it goes out raw; dump() would
    // put quotes around it.
    return engine::File::WriteAllText(replay.adsConfig, ads.is_string() ? ads.get<std::string>() : ads.dump());
}

// Returns 2 so that a caller can print the reason and leave in one statement.
int Refuse(const CommandLine& cmd, const std::string& why)
{
    std::fprintf(stderr, "zestrolla: cannot replay %s: %s\n", cmd.replay.c_str(), why.c_str());
    return 2;
}

// What came of the replay beside its report: 0 when it played every recorded frame, each ending
// where the recorded one did, and printed the recorded report.
int Verdict(const ReplayFeed& feed, const RunRecording& recording, const RunReport& report)
{
    // Zero means the replay never left the recorded run. There is no return here, so a later check
    // can add its own message; the last line still turns this case into 1.
    if (feed.leftAt()) {
        std::fprintf(stderr, "zestrolla: the replay left the recorded run at frame %zu of %zu: recorded %s, replayed %s\n",
                     feed.leftAt(), recording.frames.size(), feed.recordedCheck().Describe().c_str(),
                     feed.replayedCheck().Describe().c_str());
    }
    if (feed.ranOut()) {
        std::fprintf(stderr,
                     "zestrolla: the replay went on past the recording's %zu frames: the run went another way\n",
                     recording.frames.size());
        return 1;
    }
    if (!feed.playedAll()) {
        std::fprintf(stderr,
                     "zestrolla: the replay ended after %zu of the recording's %zu frames: the run went another way\n",
                     feed.framesPlayed(), recording.frames.size());
        return 1;
    }
    // The reports are compared as dumped text, so any difference in a figure as printed counts. A
    // recording without a report skips this.
    if (!recording.report.is_null() && recording.report.dump() != report.ToJson().dump()) {
        std::fprintf(stderr, "zestrolla: the replay's report differs from the recorded one:\n%s\n",
                     recording.report.dump().c_str());
        return 1;
    }
    return feed.leftAt() ? 1 : 0;
}

// The options are taken by value because the frame source is replaced below. The seed is set and
// the feed attached before the scene loads, matching a recording, which also starts before its
// scene.
int Play(const CommandLine& cmd, const RunRecording& recording, AutoRun::Options options)
{
    engine::Application::SetHeadless(true);
    engine::Engine eng;
    engine::Random::InitState(options.seed);
    ReplayFeed feed(eng, recording);
    MainSceneBuilder::Register();
    engine::SceneManager::LoadScene(MainSceneBuilder::kSceneName);
    if (!SetUpAds(cmd)) return EndSession(eng, 2);
    engine::Debug::SetEchoToStderr(cmd.report != "json");
    // From here the recording, not a clock, drives the run: AutoRun gets its frames from the feed,
    // which lives until the verdict is made.
    options.frame = [&feed] { return feed.Step(); };
    const RunReport report = AutoRun(options).Play();
    PrintReport(cmd, report);
    return EndSession(eng, Verdict(feed, recording, report));
}
} // namespace

int RunReplay(const CommandLine& cmd)
{
    const auto text = engine::File::ReadAllText(cmd.replay);
    if (!text) return Refuse(cmd, "the file cannot be read");
    std::string error;
    const auto recording = RunRecording::Parse(*text, GameVersion(), error);
    if (!recording) return Refuse(cmd, error);
    auto options = RecordedOptions::FromJson(recording->header.value("options", nlohmann::ordered_json()), error);
    if (!options) return Refuse(cmd, error);
    if (!ApplyFolders(cmd)) return 2;
    const std::string scratch = MakeScratchFolder(options->song);
    if (scratch.empty()) return Refuse(cmd, "no scratch folder could be made");
    // A copy, because WriteAdsConfig points adsConfig at the scratch folder while the caller's
    // command line stays as it was.
    CommandLine replay = cmd;
    engine::Application::SetPersistentDataPath(scratch);
    // Stays 2 unless Play is reached, which is why the results of the two Refuse calls below are
    // not used.
    int status = 2;
    const auto& prefs = recording->header.contains("prefs") ? recording->header["prefs"] : nullptr;
    if (!WriteAdsConfig(*recording, scratch, replay))
        Refuse(cmd, "the recorded ad settings cannot be written");
    else if (!RecordedPrefs::Restore(prefs, error))
        Refuse(cmd, error);
    else
        status = Play(replay, *recording, *options);
    // The store is closed while its folder still exists; the removal comes after.
    engine::PlayerPrefs::Close();
    std::error_code ec;
    // With an error code passed in, a failed removal neither throws nor changes the status.
    fs::remove_all(scratch, ec);
    return status;
}
