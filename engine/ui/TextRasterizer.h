#pragma once
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/scene/Vector2.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };

struct TextStyle {
    int pixelSize = 16;
    bool bold = false;
    int wrapWidth = 0; // pixels; 0 = one line per line break
    int outline = 0; // pixels of outline around the glyphs; 0 = the glyphs themselves
    HorizontalAlign align = HorizontalAlign::Left;
    bool operator==(const TextStyle&) const = default;
};

// Turns UTF-8 text into white glyphs on a transparent Bitmap with the DejaVu fonts (SDL_ttf);
// needs no window. Tinting is left to the drawing.
class TextRasterizer {
public:
    // Null for empty text; null with a log line when the font is missing or the text cannot be drawn.
    static std::shared_ptr<Bitmap> Render(const std::string& utf8, const TextStyle& style);
    // The pixel size Render gives the text unwrapped (one line per line break), without drawing it;
    // zero for empty text or a missing font.
    static Vector2 Measure(const std::string& utf8, const TextStyle& style);
    // The width in pixels of the text's widest word (words part at spaces and line breaks) in the
    // style's font: wrapping breaks a word that is wider than its line inside the word.
    static int WidestWord(const std::string& utf8, const TextStyle& style);
    // Where the fonts are looked for; the first folder holding DejaVuSans.ttf wins.
    static std::string FontPath(bool bold);
    static void Shutdown();
};

} // namespace engine
