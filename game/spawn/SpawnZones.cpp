/*
 * Works out the play width from the screen's aspect ratio, cuts it into GP::countZones equal
 * strips centred on x = 0, and picks a strip for the next piece; nothing is stored between calls.
 */
#include "game/spawn/SpawnZones.h"
#include "engine/log/Debug.h"
#include "engine/scene/Random.h"
#include "game/core/GP.h"

namespace {
constexpr float kNarrowAspect = 0.5625f;
constexpr float kWidthAtDepth = 404.f;
constexpr float kSideMargin = 40.f;
} // namespace

float SpawnZones::BorderForScreen(float widthPixels, float heightPixels)
{
    float aspect = widthPixels / heightPixels;
    int correction = 0;
    // An aspect of 0.75 gives 0.1875 / 0.31 * 80 = 48.4, cut to 48, so the border is 151.5 - 40 -
    // 48 = 63.5.
    if (aspect > kNarrowAspect) correction = static_cast<int>((aspect - kNarrowAspect) / 0.31f * 80.f);
    return aspect * kWidthAtDepth * 0.5f - kSideMargin - static_cast<float>(correction);
}

float SpawnZones::ZoneWidth(float border) { return border * 2.f / static_cast<float>(GP::countZones); }

int SpawnZones::ZoneOf(float x, float border, float widthZone)
{
    for (int i = 0; i < GP::countZones; ++i) {
        float from = widthZone * static_cast<float>(i) - border;
        float to = widthZone * static_cast<float>(i + 1) - border;
        if (from < x && x < to) return i;
    }
    engine::Debug::LogError("ЗОНА НЕ НАШЛАСЬ!");
    return -1;
}

engine::Vector2 SpawnZones::ZoneRange(int zone, float border, float widthZone, float hardAdd)
{
    return {widthZone * static_cast<float>(zone) - border - hardAdd,
            widthZone * static_cast<float>(zone + 1) - border + hardAdd};
}

// With lastZone -1 the first zone drawn will do; with a real lastZone there must be a second zone,
// or the loop never ends.
int SpawnZones::PickOtherZone(int hardZone, int lastZone)
{
    while (hardZone == -1 || hardZone == lastZone) hardZone = engine::Random::Range(0, GP::countZones);
    return hardZone;
}
