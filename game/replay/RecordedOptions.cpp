/*
 * Maps run options to JSON members and back, with the same key names on both sides. Reading is
 * strict: the first missing or mistyped member, or a frame rate out of range, gives no options and
 * an error text.
 */
#include "game/replay/RecordedOptions.h"

nlohmann::ordered_json RecordedOptions::ToJson(const AutoRun::Options& o)
{
    nlohmann::ordered_json j;
    j["song"] = o.song;
    j["fps"] = o.fps;
    j["seed"] = o.seed;
    j["skill"] = o.skill;
    j["beat_fix"] = o.beatFix;
    j["lead_in"] = o.leadIn;
    j["max_seconds"] = o.maxSeconds;
    j["runs"] = o.runs;
    j["continue_answers"] = o.continueAnswers;
    j["pause_after_seconds"] = o.pauseAfterSeconds;
    // A run without a frame function is recorded as fixed step even if the option was off.
    j["fixed_step"] = o.fixedStep || !o.frame;
    j["by_hand"] = o.byHand;
    return j;
}

std::optional<AutoRun::Options> RecordedOptions::FromJson(const nlohmann::ordered_json& j, std::string& error)
{
    try {
        // The frame member is not touched here and keeps its default for the caller to fill.
        AutoRun::Options o;
        o.song = j.at("song").get<std::string>();
        o.fps = j.at("fps").get<int>();
        o.seed = j.at("seed").get<uint64_t>();
        o.skill = j.at("skill").get<float>();
        o.beatFix = j.at("beat_fix").get<bool>();
        o.leadIn = j.at("lead_in").get<bool>();
        o.maxSeconds = j.at("max_seconds").get<double>();
        o.runs = j.at("runs").get<int>();
        o.continueAnswers = j.at("continue_answers").get<std::vector<bool>>();
        o.pauseAfterSeconds = j.at("pause_after_seconds").get<float>();
        o.fixedStep = j.at("fixed_step").get<bool>();
        o.byHand = j.at("by_hand").get<bool>();
        // Thrown inside the try so that it is reported like the other failures; 1 and 1000 are
        // accepted, 0 and 1001 are not.
        if (o.fps < 1 || o.fps > 1000) throw std::out_of_range("fps");
        return o;
    } catch (const std::exception& e) {
        error = std::string("the recording's run options are unreadable (") + e.what() + ")";
        return std::nullopt;
    }
}
