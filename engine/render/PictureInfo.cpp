/*
 * Scans a picture pixel by pixel, gathering its opacity and the box of its ink in one pass.
 */
#include "engine/render/PictureInfo.h"

#include <algorithm>

namespace engine {

PictureInfo PictureInfo::Of(const Bitmap& image)
{
    PictureInfo info;
    info.width = image.width();
    info.height = image.height();
    info.opaque = !image.empty();
    // The box starts inside out, so the first inked pixel sets all four sides: a lone one at (3,
    // 5) gives 3, 5, 4, 6.
    info.inkX0 = image.width();
    info.inkY0 = image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::uint8_t a = image.At(x, y).a;
            info.opaque = info.opaque && a == 255;
            if (a == 0) continue;
            info.inkX0 = std::min(info.inkX0, x);
            info.inkY0 = std::min(info.inkY0, y);
            info.inkX1 = std::max(info.inkX1, x + 1);
            info.inkY1 = std::max(info.inkY1, y + 1);
        }
    }
    if (info.blank()) info.inkX0 = info.inkY0 = info.inkX1 = info.inkY1 = 0;
    return info;
}

} // namespace engine
