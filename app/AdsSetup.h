#pragma once
#include "app/CommandLine.h"

class AdTry;

// The ad network of this session: the --ads-config file's settings when given (false, with a
// message, when it cannot be read), and the --try-ad try when asked for. Call with the engine up.
bool SetUpAds(const CommandLine& cmd);

// The try of --try-ad, or null.
const AdTry* CurrentAdTry();
// Prints what came of the --try-ad try, if there was one.
void PrintAdTry();
