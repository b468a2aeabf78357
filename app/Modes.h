#pragma once
#include "app/CommandLine.h"

// Picks what to run from the command line and runs it; returns the exit status.
int RunMode(const CommandLine& cmd);

// Runs the game without a window for the asked frames (or a whole song).
int RunHeadless(const CommandLine& cmd);

// Runs the game in a window (or renders --frames frames into a --screenshot picture).
int RunDesktop(const CommandLine& cmd);
