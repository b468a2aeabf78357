#pragma once
#include <vector>

#include "engine/render/Rect.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

// Cuts interface triangles to a rectangle; the picture coordinates follow the cut.
class UiClip {
public:
    // `triangles` holds three vertices per triangle; the result does too.
    static std::vector<UiVertex> ClipTriangles(const std::vector<UiVertex>& triangles, Rect clip);
};

} // namespace engine
