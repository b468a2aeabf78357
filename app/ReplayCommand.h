#pragma once
#include "app/CommandLine.h"

// `--replay FILE`: plays a recorded run again headless, in a scratch data folder, and prints its
// report. A file of another version, or one cut short or damaged, is refused (exit 2); a replay
// whose run goes another way than recorded, or whose report differs, says so (exit 1).
int RunReplay(const CommandLine& cmd);
