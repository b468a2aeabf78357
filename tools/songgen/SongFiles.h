#pragma once

#include "tools/songgen/SongRecipe.h"

#include <string>

// Composes one recipe and writes its MIDI file and note chart. Files whose
// bytes did not change are left untouched, so later build steps stay cached.
class SongFiles {
public:
    // False with the reason in error when the song breaks a chart rule or a file cannot be written.
    static bool Write(const SongRecipe& recipe, const std::string& midiPath, const std::string& chartPath,
                      std::string& error);
};
