#pragma once
#include "app/CommandLine.h"

// `--download ID`: fetches one song from the content server into the data folder and
// prints where it was kept (exit 0) or why it failed (exit 1; 2 for a bad request).
int RunDownload(const CommandLine& cmd);
