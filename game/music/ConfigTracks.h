#pragma once

#include "game/music/InfoOneTrack.h"

#include <string>
#include <vector>

// The songs whose charts feed the timing file, and the timing table itself.
struct ConfigTracks {
    std::vector<std::string> listNameTracks;
    std::vector<InfoOneTrack> listInfoOneTrack;
};
