#include "app/Modes.h"
#include <cstdio>

int RunMode(const CommandLine& cmd)
{
    return RunHeadless(cmd);
}
