/*
 * Hands out pictures first in, first out from one process-wide queue of weak references, so
 * waiting here keeps no picture alive.
 */
#include "engine/render/UploadQueue.h"

#include <deque>

namespace engine {
namespace {
std::deque<std::weak_ptr<const Bitmap>>& Queue()
{
    static std::deque<std::weak_ptr<const Bitmap>> queue;
    return queue;
}
} // namespace

void UploadQueue::Add(const std::shared_ptr<const Bitmap>& image)
{
    if (image != nullptr) Queue().push_back(image);
}

std::shared_ptr<const Bitmap> UploadQueue::Take()
{
    while (!Queue().empty()) {
        std::shared_ptr<const Bitmap> image = Queue().front().lock();
        Queue().pop_front();
        if (image != nullptr) return image;
    }
    return nullptr;
}

// Pictures already gone still count until Take passes them, so this can be above zero when Take
// returns null.
std::size_t UploadQueue::size() { return Queue().size(); }

void UploadQueue::Clear() { Queue().clear(); }

} // namespace engine
