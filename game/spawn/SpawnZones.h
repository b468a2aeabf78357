#pragma once
#include "engine/scene/Vector2.h"

// The play width and its side-by-side spawn zones. Zone i spans
// (widthZone * i - border, widthZone * (i + 1) - border).
class SpawnZones {
public:
    // Half the play width for a screen of that size in pixels: narrow phones use
    // the full 9:16 width, wider screens pull the border in so food stays reachable.
    static float BorderForScreen(float widthPixels, float heightPixels);
    static float ZoneWidth(float border);

    // The zone that holds x strictly inside; -1 (and an error line) on a boundary
    // or outside the play width.
    static int ZoneOf(float x, float border, float widthZone);
    // The x range of a zone, widened by hardAdd on both sides.
    static engine::Vector2 ZoneRange(int zone, float border, float widthZone, float hardAdd);
    // hardZone itself unless it is -1 or the last zone; otherwise a random other zone.
    static int PickOtherZone(int hardZone, int lastZone);
};
