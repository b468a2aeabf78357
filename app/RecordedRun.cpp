/*
 * Keeps what one song's run depends on and writes it out at the end. Start turns down commands
 * that do not fit, then the constructor copies the stored settings and attaches a recorder to the
 * engine. Save joins the header, the recorder's frames and the report into one text stamped with
 * the game's version. The command line is held by reference, so it must outlive the object.
 */
#include "app/RecordedRun.h"
#include "app/GameVersion.h"
#include "app/RecordedPrefs.h"
#include "engine/storage/File.h"
#include "game/replay/RecordedOptions.h"
#include <cstdio>

namespace {
// The ad network's settings go in whole: a replay plays against the same ads.
nlohmann::ordered_json AdsConfig(const CommandLine& cmd)
{
    if (cmd.adsConfig.empty()) return nullptr;
    const auto text = engine::File::ReadAllText(cmd.adsConfig);
    if (!text) return nullptr;
    auto j = nlohmann::ordered_json::parse(*text, nullptr, false);
    // Text that is not valid JSON is kept as a plain string, which a replay writes back unchanged.
    return j.is_discarded() ? nlohmann::ordered_json(*text) : j;
}
} // namespace

// The settings are copied here and not in Save, because playing can change them.
RecordedRun::RecordedRun(const CommandLine& cmd, engine::Engine& engine)
    : cmd_(cmd), prefs_(RecordedPrefs::Snapshot()), recorder_(engine)
{ }

// True means refused. Later tests replace earlier reasons, so --session with --screenshot prints
// the screenshot one.
bool RecordedRun::Refuse(const CommandLine& cmd)
{
    const char* why = nullptr;
    if (cmd.session > 0) why = "--record keeps one song's run: it does not go with --session";
    if (!cmd.tryAd.empty() || cmd.houseAds) why = "--record does not go with --try-ad or --house-ads";
    if (!cmd.screenshot.empty()) why = "--record does not go with --screenshot";
    if (cmd.headless && !cmd.autoplay) why = "--record headless needs --autoplay: no one else plays there";
    if (!why) return false;
    std::fprintf(stderr, "zestrolla: %s\n", why);
    return true;
}

std::unique_ptr<RecordedRun> RecordedRun::Start(const CommandLine& cmd, engine::Engine& engine)
{
    if (Refuse(cmd)) return nullptr;
    return std::make_unique<RecordedRun>(cmd, engine);
}

bool RecordedRun::Save(const AutoRun::Options& options, const RunReport& report)
{
    nlohmann::ordered_json header;
    header["player"] = options.byHand ? "hand" : "bot";
    header["window"] = !cmd_.headless;
    header["options"] = RecordedOptions::ToJson(options);
    header["ads_config"] = AdsConfig(cmd_);
    header["prefs"] = prefs_;
    // The header is moved away here, so its fields must be complete by now.
    const RunRecording recording = recorder_.Finish(std::move(header), report.ToJson());
    std::string error;
    if (!engine::File::WriteAllText(cmd_.record, recording.ToText(GameVersion()), &error)) {
        std::fprintf(stderr, "zestrolla: cannot write the recording %s: %s\n", cmd_.record.c_str(), error.c_str());
        return false;
    }
    std::fprintf(stderr, "zestrolla: run recorded in %s (%zu frames)\n", cmd_.record.c_str(), recording.frames.size());
    return true;
}
