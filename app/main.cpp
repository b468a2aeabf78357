/*
 * Parses the command line and hands over to a single handler, whose return value becomes the exit
 * status.
 */
#include "app/CommandLine.h"
#include "app/DownloadCommand.h"
#include "app/Modes.h"
#include "app/ReminderList.h"
#include "app/ReplayCommand.h"
#include "engine/platform/QuitSignals.h"
#include <cstdio>

int main(int argc, char** argv)
{
    engine::QuitSignals::Install();
    std::string error;
    auto cmd = CommandLine::Parse(argc, argv, error);
    if (!cmd) {
        std::fprintf(stderr, "zestrolla: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (cmd->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    // The order decides when several are set: a download comes before the reminder list, which
    // comes before a replay.
    if (!cmd->download.empty()) return RunDownload(*cmd);
    if (cmd->listReminders) return RunListReminders(*cmd);
    if (!cmd->replay.empty()) return RunReplay(*cmd);
    return RunMode(*cmd);
}
