#pragma once
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

// PNG reading and writing through SDL_image; works without a window.
class PngFile {
public:
    // False with `error` filled when the file cannot be written.
    static bool Save(const Bitmap& image, const std::string& path, std::string* error = nullptr);
    static std::optional<Bitmap> Load(const std::string& path, std::string* error = nullptr);
};

} // namespace engine
