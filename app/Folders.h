#pragma once
#include "app/CommandLine.h"

// Applies --data-dir, --content-dir and --content-url. A content address that does not
// end in "/" is refused with a line on stderr (false).
bool ApplyFolders(const CommandLine& cmd);
