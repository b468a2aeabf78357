#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace engine {

// The interface's pictures by name, each painted from its registered painter the first time it is
// asked for and kept. Their pixels go once they are on the GPU and are painted again when read.
// The game registers its pictures before it builds a scene.
class UiPictures {
public:
    using Painter = std::function<Bitmap()>;

    // `pixelsPerUnit` as for a Sprite. A second painter for a name replaces the first.
    static void Register(const std::string& name, Painter painter, float pixelsPerUnit = 100.f);
    // The same for a picture painted only when it is first drawn or read (of the theme backdrops,
    // one or two show in a session). `width` and `height` are those of what `painter` gives.
    static void RegisterLater(const std::string& name, Painter painter, int width, int height,
                              float pixelsPerUnit = 100.f);
    // Null (with a log line) for a name nobody registered.
    static std::shared_ptr<const Sprite> Get(const std::string& name);
    static std::vector<std::string> Names();
};

} // namespace engine
