/*
 * Moves pictures between bitmaps and PNG files by way of SDL surfaces, which are freed here before
 * returning. Failures come back as false or an empty optional, with the reason in `error` if the
 * caller gave one.
 */
#include "engine/render/PngFile.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {
void Fail(std::string* error, const std::string& what)
{
    if (error != nullptr) *error = what + ": " + SDL_GetError();
}
} // namespace

bool PngFile::Save(const Bitmap& image, const std::string& path, std::string* error)
{
    if (image.empty()) {
        if (error != nullptr) *error = "empty picture";
        return false;
    }
    // The surface borrows the bitmap's pixels instead of copying them, so the bitmap must outlive
    // it; freeing the surface leaves them alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.data()), image.width(), image.height(), 32,
                                           image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Fail(error, "cannot wrap picture");
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Fail(error, "cannot write " + path);
    SDL_FreeSurface(surface);
    return ok;
}

std::optional<Bitmap> PngFile::Load(const std::string& path, std::string* error)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Fail(error, "cannot read " + path);
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made its own surface or failed; either way the loaded one is finished with,
    // so freeing it before the check covers both paths.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Fail(error, "cannot convert " + path);
        return std::nullopt;
    }
    Bitmap image(rgba->w, rgba->h);
    // Surface rows may be padded to `pitch` bytes while the bitmap's are packed at 4 bytes a
    // pixel, so rows are copied singly.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace engine
