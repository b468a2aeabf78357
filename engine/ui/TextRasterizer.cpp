#include "engine/ui/TextRasterizer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/log/Debug.h"
#include "engine/storage/MappedFile.h"

namespace engine {
namespace {
struct Fonts {
    bool started = false;
    bool failed = false;
    // One font per weight, size and outline: setting another outline on a font throws its
    // rendered glyphs away, so each keeps its own and reuses them from label to label.
    std::map<std::tuple<bool, int, int>, TTF_Font*> open;
    // Each font file mapped once and held: every size opens on it, and a glyph loads from memory
    // instead of seeking and reading the file (the menu's first frame read it thousands of times).
    // Mapped rather than read: only the parts the glyphs in use come from take memory.
    std::map<std::string, MappedFile> files;
    ~Fonts() { TextRasterizer::Shutdown(); }
};

Fonts& State()
{
    static Fonts fonts;
    return fonts;
}

// Empty when the file cannot be read (the open then fails with the library's reason).
const MappedFile& FontFile(const std::string& path)
{
    MappedFile& file = State().files[path];
    if (file.empty()) {
        std::string error;
        file = MappedFile::Open(path, &error);
        if (file.empty()) SDL_SetError("%s", error.c_str());
    }
    return file;
}

TTF_Font* FontFor(bool bold, int size, int outline)
{
    Fonts& f = State();
    if (!f.started && !f.failed) {
        f.started = TTF_Init() == 0;
        f.failed = !f.started;
        if (f.failed) Debug::LogError(std::string("Text: cannot start the font library: ") + TTF_GetError());
    }
    if (!f.started) return nullptr;
    auto key = std::make_tuple(bold, size, outline);
    if (auto it = f.open.find(key); it != f.open.end()) return it->second;
    const std::string path = TextRasterizer::FontPath(bold);
    const MappedFile& file = FontFile(path);
    SDL_RWops* from = file.empty() ? nullptr : SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    TTF_Font* font = from ? TTF_OpenFontRW(from, 1, size) : nullptr;
    if (font == nullptr) {
        Debug::LogError("Text: cannot open font " + path + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontOutline(font, outline);
    f.open[key] = font;
    return font;
}

// The style's font, with its outline; null for empty text or a missing font.
TTF_Font* StyleFont(const std::string& utf8, const TextStyle& style)
{
    if (utf8.empty() || style.pixelSize <= 0) return nullptr;
    return FontFor(style.bold, style.pixelSize, style.outline);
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
    TTF_Font* font = StyleFont(utf8, style);
    if (font == nullptr) return nullptr;
    TTF_SetFontWrappedAlign(font, style.align == HorizontalAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : style.align == HorizontalAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                          : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, static_cast<Uint32>(std::max(0, style.wrapWidth)));
    if (surface == nullptr) {
        Debug::LogError(std::string("Text: cannot draw \"") + utf8 + "\": " + TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<Bitmap> bitmap = ToBitmap(surface);
    // The same text in the same style gives the same glyphs: a label's pixels can go once shown.
    if (bitmap)
        bitmap->SetRepaint([utf8, style] {
            std::shared_ptr<Bitmap> again = Render(utf8, style);
            return again ? std::move(*again) : Bitmap();
        });
    return bitmap;
}

Vector2 TextRasterizer::Measure(const std::string& utf8, const TextStyle& style)
{
    TTF_Font* font = StyleFont(utf8, style);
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
    return size;
}

int TextRasterizer::WidestWord(const std::string& utf8, const TextStyle& style)
{
    TTF_Font* font = StyleFont(utf8, style);
    if (font == nullptr) return 0;
    int widest = 0;
    for (std::size_t from = 0; from < utf8.size();) {
        const std::size_t to = std::min(utf8.find_first_of(" \n", from), utf8.size());
        int w = 0, h = 0;
        if (to > from && TTF_SizeUTF8(font, utf8.substr(from, to - from).c_str(), &w, &h) == 0)
            widest = std::max(widest, w);
        from = to + 1;
    }
    return widest;
}

void TextRasterizer::Shutdown()
{
    Fonts& f = State();
    for (auto& [key, font] : f.open) TTF_CloseFont(font);
    f.open.clear();
    f.files.clear(); // only once no font reads from them
    if (f.started) TTF_Quit();
    f.started = false;
    f.failed = false;
}

} // namespace engine
