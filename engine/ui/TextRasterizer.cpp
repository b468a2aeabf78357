#include "engine/ui/TextRasterizer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/log/Debug.h"

namespace engine {
namespace {
struct Fonts {
    bool started = false;
    bool failed = false;
    std::map<std::tuple<bool, int>, TTF_Font*> open;
    ~Fonts() { TextRasterizer::Shutdown(); }
};

Fonts& State()
{
    static Fonts fonts;
    return fonts;
}

TTF_Font* FontFor(bool bold, int size)
{
    Fonts& f = State();
    if (!f.started && !f.failed) {
        f.started = TTF_Init() == 0;
        f.failed = !f.started;
        if (f.failed) Debug::LogError(std::string("Text: cannot start the font library: ") + TTF_GetError());
    }
    if (!f.started) return nullptr;
    auto key = std::make_tuple(bold, size);
    if (auto it = f.open.find(key); it != f.open.end()) return it->second;
    const std::string path = TextRasterizer::FontPath(bold);
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (font == nullptr) {
        Debug::LogError("Text: cannot open font " + path + ": " + TTF_GetError());
        return nullptr;
    }
    f.open[key] = font;
    return font;
}

// The style's font with its outline set, for measuring `utf8` (the caller sets the outline back
// to none); null for empty text or a missing font.
TTF_Font* SizingFont(const std::string& utf8, const TextStyle& style)
{
    if (utf8.empty() || style.pixelSize <= 0) return nullptr;
    TTF_Font* font = FontFor(style.bold, style.pixelSize);
    if (font != nullptr) TTF_SetFontOutline(font, style.outline);
    return font;
}

std::shared_ptr<Bitmap> ToBitmap(SDL_Surface* rendered)
{
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) return nullptr;
    auto bitmap = std::make_shared<Bitmap>(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(bitmap->data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return bitmap;
}
} // namespace

std::string TextRasterizer::FontPath(bool bold)
{
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::string> dirs;
    if (const char* env = std::getenv("ZS_FONT_DIR")) dirs.emplace_back(env);
    dirs.insert(dirs.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/local/share/fonts"});
    for (const std::string& dir : dirs) {
        const std::filesystem::path p = std::filesystem::path(dir) / file;
        if (std::filesystem::exists(p)) return p.string();
    }
    return (std::filesystem::path(dirs.back()) / file).string();
}

std::shared_ptr<Bitmap> TextRasterizer::Render(const std::string& utf8, const TextStyle& style)
{
    if (utf8.empty() || style.pixelSize <= 0) return nullptr;
    TTF_Font* font = FontFor(style.bold, style.pixelSize);
    if (font == nullptr) return nullptr;
    TTF_SetFontOutline(font, style.outline);
    TTF_SetFontWrappedAlign(font, style.align == HorizontalAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : style.align == HorizontalAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                          : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, static_cast<Uint32>(std::max(0, style.wrapWidth)));
    TTF_SetFontOutline(font, 0);
    if (surface == nullptr) {
        Debug::LogError(std::string("Text: cannot draw \"") + utf8 + "\": " + TTF_GetError());
        return nullptr;
    }
    return ToBitmap(surface);
}

Vector2 TextRasterizer::Measure(const std::string& utf8, const TextStyle& style)
{
    TTF_Font* font = SizingFont(utf8, style);
    if (font == nullptr) return {};
    Vector2 size{};
    std::size_t from = 0;
    for (int line = 0; from <= utf8.size(); ++line) {
        const std::size_t to = std::min(utf8.find('\n', from), utf8.size());
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, utf8.substr(from, to - from).c_str(), &w, &h) == 0) {
            size.x = std::max(size.x, static_cast<float>(w));
            size.y += static_cast<float>(line == 0 ? h : TTF_FontLineSkip(font));
        }
        from = to + 1;
    }
    TTF_SetFontOutline(font, 0);
    return size;
}

int TextRasterizer::WidestWord(const std::string& utf8, const TextStyle& style)
{
    TTF_Font* font = SizingFont(utf8, style);
    if (font == nullptr) return 0;
    int widest = 0;
    for (std::size_t from = 0; from < utf8.size();) {
        const std::size_t to = std::min(utf8.find_first_of(" \n", from), utf8.size());
        int w = 0, h = 0;
        if (to > from && TTF_SizeUTF8(font, utf8.substr(from, to - from).c_str(), &w, &h) == 0)
            widest = std::max(widest, w);
        from = to + 1;
    }
    TTF_SetFontOutline(font, 0);
    return widest;
}

void TextRasterizer::Shutdown()
{
    Fonts& f = State();
    for (auto& [key, font] : f.open) TTF_CloseFont(font);
    f.open.clear();
    if (f.started) TTF_Quit();
    f.started = false;
    f.failed = false;
}

} // namespace engine
