#pragma once
#include "engine/render/GlTexture.h"
#include "engine/render/GpuMesh.h"

namespace engine {

class GlSamplers;
class GlShader;

// Has the driver make its programs for each of the renderer's drawing states before the world
// and the interface first draw in them: a software rasteriser compiles one the first time a
// state draws (5 to 40 ms each), which made the frame the menu first showed long. One state per
// step, with a triangle that covers no pixel, so nothing shows and the frame stays short.
class GlWarmUp {
public:
    GlWarmUp(const GlShader& lit, const GlShader& flat, const GlShader& solid, const GpuMesh& quad,
             const GlSamplers& samplers)
        : lit_(lit), flat_(flat), solid_(solid), quad_(quad), samplers_(samplers)
    { }
    // Picture kinds the rasteriser tells apart: each side a power of two or not.
    static constexpr int kPictureKinds = 4;

    // Draws in the next state not yet warmed; false once all are. Needs a current GL context and
    // leaves culling and blending off and the depth test off with depth writes on.
    bool Step();
    // True once the plain-colour program is warmed in every state: before, drawing with it would
    // compile in the frame that draws (the loading screen's first).
    bool PlainReady() const;

private:
    void Prepare();

    const GlShader& lit_;
    const GlShader& flat_;
    const GlShader& solid_;
    const GpuMesh& quad_;
    const GlSamplers& samplers_;
    GpuMesh point_; // a lit triangle with its three corners in one place
    GlTexture pictures_[kPictureKinds];
    GlTexture withSmaller_[kPictureKinds]; // the same with their smaller copies
    int done_ = 0;
};

} // namespace engine
