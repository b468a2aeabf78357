#pragma once

namespace engine {

// How pictures are read: from their smaller copies when a picture shows smaller than its pixels
// (so it does not shimmer), straight from the picture otherwise (which a software rasteriser
// does at a good deal less cost).
class GlSamplers {
public:
    GlSamplers() = default;
    ~GlSamplers();
    GlSamplers(const GlSamplers&) = delete;
    GlSamplers& operator=(const GlSamplers&) = delete;

    // Needs a current GL context.
    void Init();
    // `texelsPerPixel`: picture pixels per screen pixel where the picture is drawn.
    void Bind(int unit, float texelsPerPixel) const;

    // Above this the smaller copies are used.
    static constexpr float kShrinking = 1.25f;

private:
    unsigned smooth_ = 0, plain_ = 0;
};

} // namespace engine
