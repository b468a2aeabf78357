#pragma once

#include <string>

// Whether a song can be played at all before a run starts: it is in the catalogue, its
// timing record has notes, and its theme has food. A run that cannot play is refused at
// once with the reason instead of running empty to the end.
class PlayableSong {
public:
    // Empty when the song can be played; otherwise why not, for the log and the report.
    static std::string WhyNot(const std::string& id);
};
