#pragma once
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// PNG reading and writing through SDL_image; works without a window.
class PngFile {
public:
    // False with `error` filled when the file cannot be written.
    static bool Save(const Image& image, const std::string& path, std::string* error = nullptr);
    static std::optional<Image> Load(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
