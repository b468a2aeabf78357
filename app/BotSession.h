#pragma once
#include "app/CommandLine.h"
#include "game/bot/AutoRun.h"

// The bot's options as the command line gives them.
AutoRun::Options BotOptions(const CommandLine& cmd);
// Prints one run's figures (one JSON object with --report json).
void PrintReport(const CommandLine& cmd, const RunReport& report);
// --session N: the bot plays N songs from the menu; each run is printed as it ends, then the
// session's figures. The exit status: 0 when every song was played.
int RunSession(const CommandLine& cmd, const AutoRun::Options& options);
