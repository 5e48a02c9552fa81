/*
 * Serves two drawing paths, chosen by whether a mesh is set. With one, AddToDrawList queues it for
 * depth-buffered drawing and Draw returns at once; without one, AddToDrawList returns false and
 * Draw fills a flat quad itself, so the renderer does not show twice.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Raster.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    if (mesh) return WorldBounds(transform()->localToWorldMatrix(), mesh->bounds());
    return TransformBounds(transform()->localToWorldMatrix(), Bounds(Vector3::zero, Vector3(1, 1, 0)));
}

void MeshRenderer::Draw(const DrawContext& context) {
    if (mesh) return;
    // Shifting by half a unit first centres the quad on the object: corner (0, 0) becomes local
    // (-0.5, -0.5).
    const Affine2 quad = context.LocalToPixel(*transform()) * Affine2{1, 0, 0, 1, -0.5f, -0.5f};
    const Color tint = material.color * color;
    if (!material.mainTexture) {
        const Vector2 corners[4] = {quad.Apply({0, 0}), quad.Apply({1, 0}), quad.Apply({1, 1}),
                                    quad.Apply({0, 1})};
        raster::FillPolygon(context.target, context.clip, corners, 4, Color32(tint));
        return;
    }
    raster::FillTexturedQuad(context.target, context.clip, *material.mainTexture, quad,
                             material.mainTextureOffset, material.mainTextureScale, tint);
}

void MeshRenderer::AddDrawState(FrameHash& hash) const {
    // The version catches edits made inside the same mesh object, which its address alone would
    // miss.
    hash.Add(static_cast<const void*>(mesh.get())).Add(mesh ? mesh->version() : 0u).Add(color);
    hash.Add(castShadows).Add(receiveShadows).Add(material.color);
    hash.Add(static_cast<const void*>(material.mainTexture.get()));
    hash.Add(material.mainTextureOffset)
        .Add(material.mainTextureScale)
        .Add(static_cast<int>(material.shading));
    hash.Add(material.twoSided).Add(material.depthBias);
}

bool MeshRenderer::AddToDrawList(DrawList& list, const DrawView&) {
    if (!mesh) return false;
    // The material goes in by address, so it must stay alive while the list uses it.
    list.Add({mesh, transform()->localToWorldMatrix(), color, &material, castShadows, receiveShadows});
    return true;
}

}  // namespace engine
