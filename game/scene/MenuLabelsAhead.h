#pragma once
#include <functional>
#include <vector>

#include "game/progress/ContentCatalogue.h"

// The menu's labels drawn behind the loading screen, so that the frame the menu takes over draws
// few of them itself:
// - each song card's title, caption and price: a stand-in card built by the menu's own card
//   builder and set up for the song draws them into `engine::PreparedText`, and the menu's card
//   of exactly that look takes them;
// - the last song's title over the big play button, the same way;
// - the glyphs of the menu's other type sizes (`UiKit::kMenuTypeSizes`), loaded into their fonts.
// One step each. A stand-in lives only inside its step, on a screen canvas of its own (the menu's
// scale), so nothing of it is ever drawn.
class MenuLabelsAhead {
public:
    static std::vector<std::function<void()>> Steps(const ContentCatalogue& catalogue);
};
