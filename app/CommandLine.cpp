/*
 * Turns argv into a CommandLine, or into one error text at the first argument it cannot accept.
 * Plain switches are compared directly in Parse; options with a value are looked up in a table of
 * setters, which convert the text and store it. A setter refuses a value by throwing, and Parse
 * catches that and words the message. Options are judged one at a time, so rules about combining
 * them belong to the code that uses them.
 */
#include "app/CommandLine.h"
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>

namespace {
using Setter = std::function<void(CommandLine&, const std::string&)>;

// Takes the whole text or throws: for "60fps" stol reads 2 of 5 characters, so the sizes differ
// and it is refused. Text without a number makes stol itself throw. The range is checked while the
// value is still a long, so the cast to int loses nothing as long as the bounds fit an int.
int ToInt(const std::string& v, int lo, int hi)
{
    size_t used = 0;
    long n = std::stol(v, &used);
    if (used != v.size() || n < lo || n > hi) throw std::invalid_argument(v);
    return static_cast<int>(n);
}

// Same whole-text rule as ToInt: "0.5x" stops after 3 of 4 characters and throws. Both bounds are
// allowed, so a skill of exactly 0 or 1 passes.
float ToFloat(const std::string& v, float lo, float hi)
{
    size_t used = 0;
    float f = std::stof(v, &used);
    if (used != v.size() || f < lo || f > hi) throw std::invalid_argument(v);
    return f;
}

// The table is built once, on the first call, and shared after that. A new option with a value
// needs an entry here and its own line in Usage, which is not derived from the table.
const std::map<std::string, Setter>& ValueFlags()
{
    static const std::map<std::string, Setter> flags = {
        {"--song", [](CommandLine& c, const std::string& v) { c.song = v; }},
        {"--fps",
         [](CommandLine& c, const std::string& v) {
             c.fps = ToInt(v, 1, 1000);
             // Kept apart from the number because an explicit --fps 60 must differ from the
             // default 60: a live window follows the display in the second case only.
             c.fpsGiven = true;
         }},
        {"--seed", [](CommandLine& c, const std::string& v) { c.seed = std::stoull(v); }},
        {"--skill", [](CommandLine& c, const std::string& v) { c.skill = ToFloat(v, 0.f, 1.f); }},
        {"--report",
         [](CommandLine& c, const std::string& v) {
             // Throwing here ends up as Parse's "bad value" message, as with a number out of
             // range.
             if (v != "json") throw std::invalid_argument(v);
             c.report = v;
         }},
        {"--data-dir", [](CommandLine& c, const std::string& v) { c.dataDir = v; }},
        {"--content-dir", [](CommandLine& c, const std::string& v) { c.contentDir = v; }},
        {"--content-url", [](CommandLine& c, const std::string& v) { c.contentUrl = v; }},
        {"--download", [](CommandLine& c, const std::string& v) { c.download = v; }},
        {"--screenshot", [](CommandLine& c, const std::string& v) { c.screenshot = v; }},
        {"--frames", [](CommandLine& c, const std::string& v) { c.frames = ToInt(v, 1, 100000000); }},
        {"--ads-config", [](CommandLine& c, const std::string& v) { c.adsConfig = v; }},
        {"--try-ad",
         [](CommandLine& c, const std::string& v) {
             if (v != "rewarded" && v != "interstitial") throw std::invalid_argument(v);
             c.tryAd = v;
         }},
        {"--session", [](CommandLine& c, const std::string& v) { c.session = ToInt(v, 1, 1000); }},
        {"--record", [](CommandLine& c, const std::string& v) { c.record = v; }},
        {"--replay", [](CommandLine& c, const std::string& v) { c.replay = v; }},
    };
    return flags;
}
} // namespace

// Starts at 1 because argv[0] is the program itself. When an option is repeated the later value
// replaces the earlier one. `error` is written on failure only.
std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error)
{
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless")
            c.headless = true;
        else if (arg == "--autoplay")
            c.autoplay = true;
        else if (arg == "--help" || arg == "-h")
            c.help = true;
        else if (arg == "--list-reminders")
            c.listReminders = true;
        else if (arg == "--no-beat-fix")
            c.beatFix = false;
        else if (arg == "--house-ads")
            c.houseAds = true;
        else if (arg == "--no-lead-in")
            c.leadIn = false;
        else if (auto it = ValueFlags().find(arg); it != ValueFlags().end()) {
            // With "--song" as the last argument, i + 1 equals argc and there is nothing left to
            // read.
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            try {
                // The increment consumes the value, so the loop goes on with the argument after
                // it. The value is taken as it stands, even when it begins with a dash.
                it->second(c, argv[++i]);
            } catch (const std::exception&) {
                // i already points at the value here, since it moved before the setter ran: "--fps
                // 0" gives "bad value for --fps: '0'".
                error = "bad value for " + arg + ": '" + argv[i] + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return c;
}

// Adjacent literals join into one string with static lifetime, so the caller has nothing to free.
const char* CommandLine::Usage()
{
    return "usage: zestrolla [options]\n"
           "  --headless            run without window or sound device (fixed frame time)\n"
           "  --autoplay            the bot plays\n"
           "  --song ID             start this song from the menu\n"
           "  --fps N               frames per second (headless and pictures: 60 by default;\n"
           "                        the window: the display's refresh rate by default)\n"
           "  --seed N              random seed (default 1)\n"
           "  --skill X             bot skill from 0 to 1 (default 1)\n"
           "  --report json         print the run's figures as one JSON object\n"
           "  --session N           with --autoplay: the bot plays N songs from the menu, buying and\n"
           "                        downloading as a player would (one report per run, then the session's)\n"
           "  --no-beat-fix         drop late pieces at the spawn height (no placement on the beat)\n"
           "  --no-lead-in          skip notes too early for their pieces (no silence before the song)\n"
           "  --data-dir DIR        where progress and downloaded songs are kept\n"
           "  --content-dir DIR     where the game's content is read from\n"
           "  --content-url URL     content server base address (ends in /)\n"
           "  --download ID         download one song and say where it was kept\n"
           "  --list-reminders      list the reminders scheduled in the data folder\n"
           "  --screenshot FILE     render --frames N frames and write a PNG\n"
           "  --frames N            frames to run\n"
           "  --ads-config FILE     the ad network's settings (fill, failures, delays)\n"
           "  --try-ad KIND         ask for one ad (rewarded or interstitial) once the ads are up\n"
           "  --house-ads           start the house-ads module and show one of its promotions\n"
           "  --record FILE         keep what the run depends on (settings, frame times, every touch) in FILE\n"
           "  --replay FILE         play a recorded run again headless and print its report\n";
}
