/*
 * Turns one run's figures into JSON, with the keys in the order they are added here because
 * ordered_json keeps insertion order.
 */
#include "game/bot/RunReport.h"

nlohmann::ordered_json RunReport::ToJson() const
{
    nlohmann::ordered_json j;
    j["song"] = song;
    j["finished"] = finished;
    // Written only when true, as the error is only when not empty, so a missing key means no stop
    // or no error.
    if (stopped) j["stopped"] = true;
    if (!error.empty()) j["error"] = error;
    j["score"] = score;
    j["stars"] = stars;
    j["money"] = money;
    j["caught"] = caught;
    j["missed"] = missed;
    j["forks_hit"] = forks_hit;
    j["pieces"] = pieces;
    j["arrivals"] = arrivals;
    j["arrival_error_ms_mean"] = arrival_error_ms_mean;
    j["arrival_error_ms_max"] = arrival_error_ms_max;
    j["frames"] = frames;
    j["sim_seconds"] = sim_seconds;
    j["fps"] = fps;
    j["skill"] = skill;
    j["beat_fix"] = beat_fix;
    j["ads_shown"] = ads_shown;
    j["rewards_paid"] = rewards_paid;
    j["balance_after"] = balance_after;
    // The flag decides, not the counts: when set, a run that met no window still writes nine
    // zeros; when clear, even counted notices are left out.
    if (report_windows)
        j["windows"] = {{"continues_watched", continues_watched},
                        {"continues_declined", continues_declined},
                        {"pauses", pauses},
                        {"results", results},
                        {"pause_leaves", pause_leaves},
                        {"bonus_videos", bonus_videos},
                        {"unlocked_by_video", unlocked_by_video},
                        {"no_video_notices", no_video_notices},
                        {"no_network_notices", no_network_notices}};
    j["lead_in"] = lead_in;
    j["notes_unreachable"] = notes_unreachable;
    return j;
}
