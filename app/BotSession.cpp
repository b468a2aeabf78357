/*
 * Turns the command line into the bot's options, prints reports and drives a session of several
 * songs. RunSession hands PrintReport to the session as its callback, so the run reports come out
 * ahead of the summary. With --report json the reports and the summary are separate objects, one
 * to a line.
 */
#include "app/BotSession.h"
#include "game/bot/SessionRun.h"
#include <cstdio>

AutoRun::Options BotOptions(const CommandLine& cmd)
{
    AutoRun::Options options;
    options.song = cmd.song;
    options.fps = cmd.fps;
    options.seed = cmd.seed;
    options.skill = cmd.skill;
    options.beatFix = cmd.beatFix;
    options.leadIn = cmd.leadIn;
    return options;
}

void PrintReport(const CommandLine& cmd, const RunReport& r)
{
    if (cmd.report == "json") {
        std::printf("%s\n", r.ToJson().dump().c_str());
        // Flushed so that a script reading through a pipe gets this run's line now, not when the
        // buffer fills.
        std::fflush(stdout);
        return;
    }
    std::printf("zestrolla: %s %s: score %d, stars %d, money %d (balance %d), caught %d, missed %d, forks hit %d, "
                "arrival error mean %.3f ms max %.3f ms, %d frames (%.1f s)\n",
                r.song.c_str(), r.finished ? "played" : "stopped", r.score, r.stars, r.money, r.balance_after, r.caught,
                r.missed, r.forks_hit, r.arrival_error_ms_mean, r.arrival_error_ms_max, r.frames, r.sim_seconds);
    if (!r.error.empty()) std::printf("zestrolla: %s\n", r.error.c_str());
}

int RunSession(const CommandLine& cmd, const AutoRun::Options& options)
{
    SessionRun session(options, cmd.session);
    const SessionRun::Summary s = session.Play([&cmd](const RunReport& r) { PrintReport(cmd, r); });
    if (cmd.report == "json") {
        std::printf("%s\n", s.ToJson().dump().c_str());
    } else {
        std::printf("zestrolla: session: %d songs played, %d unlocked, balance %d\n", s.songs_played, s.songs_unlocked,
                    s.balance);
        if (!s.error.empty()) std::printf("zestrolla: %s\n", s.error.c_str());
    }
    // An unbroken but short session fails too: --session 3 with 2 songs played gives 1.
    return s.error.empty() && s.songs_played == cmd.session ? 0 : 1;
}
