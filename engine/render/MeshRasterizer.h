#pragma once
// MeshRasterizer: draws a camera's draw list into a framebuffer with a depth buffer. Triangles are
// clipped in homogeneous space, snapped to sixteenths of a pixel and filled by the top-left rule
// (pixel centres on a shared edge belong to exactly one triangle); colours, depth and texture
// coordinates are interpolated with perspective. Opaque items draw first, in list order, then the
// translucent ones from far to near without writing depth. The sun lights each surface by its
// material's shading (flat, smooth or unlit) over the ambient light; with soft shadows it casts the
// shadows of every caster on the receivers; fog fades by distance along the view.
//
// The work is split across the renderer's workers by bands of rows, every pixel decided by the
// same arithmetic in the same order whatever the band: the picture is identical for any number of
// threads.
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/DepthBuffer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/SceneLighting.h"

namespace engine {

struct RasterView {
    // World to camera space, and camera space to clip space (see Matrix4x4).
    Matrix4x4 view = Matrix4x4::identity;
    Matrix4x4 projection = Matrix4x4::identity;
    // The camera's viewport in target pixels.
    PixelRect viewport;
};

struct RasterLighting {
    Color ambient = Color::black;
    bool hasSun = false;
    // The way the sunlight travels.
    Vector3 sunDirection = Vector3::down;
    // Colour times intensity.
    Color sunColor = Color::white;
    bool softShadows = false;
    float shadowStrength = 1.0f;
    Fog fog;
};

struct RasterStats {
    int itemsDrawn = 0;
    int itemsCulled = 0;
    int trianglesDrawn = 0;
};

class MeshRasterizer {
  public:
    static RasterStats Draw(const DrawList& list, const RasterView& view, const RasterLighting& lighting,
                            Framebuffer& target, DepthBuffer& depth);
};

}  // namespace engine
