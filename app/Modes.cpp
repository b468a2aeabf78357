/*
 * Chooses the windowed or the windowless run by --headless alone.
 */
#include "app/Modes.h"
#include <cstdio>

int RunMode(const CommandLine& cmd)
{
    if (!cmd.headless) return RunDesktop(cmd);
    return RunHeadless(cmd);
}
