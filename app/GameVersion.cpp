/*
 * Gives the build's ZS_BUILD_VERSION to callers as a C string.
 */
#include "app/GameVersion.h"
#include "BuildVersion.h"

const char* GameVersion() { return ZS_BUILD_VERSION; }
