#pragma once
#include "app/CommandLine.h"

// `--list-reminders`: prints the reminders the game scheduled when it last went to the
// background (soonest first, with when each is due), or that there are none.
int RunListReminders(const CommandLine& cmd);
