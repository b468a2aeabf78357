/*
 * Tells the components about the quit before saving and closing the preferences, so values they
 * set while quitting are still written out.
 */
#include "app/SessionEnd.h"

#include "engine/Engine.h"
#include "engine/platform/QuitSignals.h"
#include "engine/storage/PlayerPrefs.h"

#include <cstdio>

int EndSession(engine::Engine& eng, int status)
{
    eng.SendApplicationQuit();
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
    if (!engine::QuitSignals::raised()) return status;
    std::fprintf(stderr, "zestrolla: ended by signal %d, progress kept\n", engine::QuitSignals::signal());
    return 0;
}
