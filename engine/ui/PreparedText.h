#pragma once
#include <cstddef>
#include <optional>

#include "engine/ui/TextLook.h"

namespace engine {

// Label pictures drawn ahead (behind a loading screen) for the labels of a screen still to come:
// a label whose look is exactly one of them takes it instead of drawing its own, once; any other
// look (another text, language, size, box or screen scale) draws as before. What the first frame
// that took any leaves over is let go at its end: those labels did not come.
class PreparedText {
public:
    static void Add(const TextLook& look, TextPictures pictures);
    // A picture set drawn for exactly this look, taken out of the store; none when there is none.
    static std::optional<TextPictures> Take(const TextLook& look);
    // After a frame's interface is drawn: lets go of what is left once a label has taken any.
    static void EndFrame();
    static std::size_t size();
    static void Clear();
};

} // namespace engine
