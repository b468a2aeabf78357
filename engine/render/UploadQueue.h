#pragma once
#include <cstddef>
#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

// Pictures to put on the GPU ahead of the frame that first draws them, in the idle time after the
// frames before it (the loading screen's): that frame then finds their textures ready instead of
// uploading them all at once. Held weakly, so a picture gone by then is passed over; headless,
// nobody takes them and no picture is held for it.
class UploadQueue {
public:
    static void Add(const std::shared_ptr<const Bitmap>& image);
    // The next queued picture still alive, taken off the queue; null when none is left.
    static std::shared_ptr<const Bitmap> Take();
    static std::size_t size();
    static void Clear();
};

} // namespace engine
