#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace engine {

// The interface's pictures by name, each painted from its registered painter the first time it is
// asked for and kept. The game registers its pictures before it builds a scene.
class UiPictures {
public:
    using Painter = std::function<Bitmap()>;

    // `pixelsPerUnit` as for a Sprite. A second painter for a name replaces the first.
    static void Register(const std::string& name, Painter painter, float pixelsPerUnit = 100.f);
    // Null (with a log line) for a name nobody registered.
    static std::shared_ptr<const Sprite> Get(const std::string& name);
    static std::vector<std::string> Names();
};

} // namespace engine
