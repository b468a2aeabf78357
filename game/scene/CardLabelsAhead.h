#pragma once
#include "game/progress/OnePlateTrackInfo.h"

// The labels of a song's card on the menu (its title, its caption, its price) drawn behind the
// loading screen: a stand-in card is built as the menu builds its cards, set up for the song and
// thrown away, and the menu's own card finds its labels' pictures ready (`engine::PreparedText`)
// instead of drawing them all in the frame the menu takes over.
class CardLabelsAhead {
public:
    static void Prepare(const OnePlateTrackInfo& entry);
};
