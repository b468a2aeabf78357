#pragma once
#include <nlohmann/json.hpp>
#include <string>

// The figures of one autoplayed run, as the headless report prints them.
struct RunReport {
    std::string song;
    bool finished = false;
    bool stopped = false; // ended on request (window closed, SIGINT, SIGTERM) before the result
    std::string error;
    int score = 0;
    int stars = 0;
    int money = 0;
    int caught = 0;
    int missed = 0;
    int forks_hit = 0;
    int balance_after = 0; // the money balance once the result has paid
    int pieces = 0;
    int arrivals = 0;
    double arrival_error_ms_mean = 0.0;
    double arrival_error_ms_max = 0.0;
    int frames = 0;
    double sim_seconds = 0.0;
    int fps = 60;
    float skill = 1.f;
    bool beat_fix = true;
    int ads_shown = 0; // interstitials and rewarded videos that came on screen
    int rewards_paid = 0; // rewarded videos whose reward reached the screen that asked
    // The run's windows as the bot met them; reported when the bot was asked to answer them.
    bool report_windows = false;
    int continues_watched = 0;
    int continues_declined = 0;
    int pauses = 0;
    int results = 0;
    int pause_leaves = 0; // pauses that left the run
    int bonus_videos = 0; // result video bonuses paid
    int unlocked_by_video = 0;
    int no_video_notices = 0;
    int no_network_notices = 0;
    bool lead_in = true;
    int notes_unreachable = 0; // notes too early for their pieces, skipped

    nlohmann::ordered_json ToJson() const;
};
