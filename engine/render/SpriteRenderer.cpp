/*
 * Draws a sprite through its object's transform and reports the space it takes up. boxSize picks
 * the covered area from the draw mode, and both the bounds and Draw build on it, so they agree.
 * Draw then takes one of three routes: repeated texture, stretched texture, or an outline filled
 * directly in target pixels.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Raster.h"

namespace engine {

// The bits of i pick min or max per axis, so i = 5 is max x, min y, max z. Corner 0 seeds the
// result, which keeps the world origin out of it.
Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local) {
    const Vector3 lo = local.min();
    const Vector3 hi = local.max();
    Bounds out(localToWorld.MultiplyPoint3x4(lo), Vector3::zero);
    for (int i = 1; i < 8; ++i) {
        const Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        out.Encapsulate(localToWorld.MultiplyPoint3x4(corner));
    }
    return out;
}

Vector2 SpriteRenderer::boxSize() const {
    if (drawMode != SpriteDrawMode::Simple) return size;
    return sprite ? sprite->size() : Vector2::zero;
}

Bounds SpriteRenderer::localBounds() const {
    if (!sprite) return Bounds(Vector3::zero, Vector3::zero);
    const Vector2 box = boxSize();
    const Vector2 pivot = sprite->pivotNormalized();
    // A flip mirrors around the pivot, not the centre: with pivot x 0 and width 2 the centre moves
    // from 1 to -1.
    const Vector3 centre((0.5f - pivot.x) * box.x * (flipX ? -1.0f : 1.0f),
                         (0.5f - pivot.y) * box.y * (flipY ? -1.0f : 1.0f), 0.0f);
    return Bounds(centre, Vector3(box.x, box.y, 0.0f));
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Bounds(transform()->position(), Vector3::zero);
    return TransformBounds(transform()->localToWorldMatrix(), localBounds());
}

// Covers the fields Draw reads, so a new field that changes the picture belongs here too. The
// sprite counts by address, not by content.
void SpriteRenderer::AddDrawState(FrameHash& hash) const {
    hash.Add(static_cast<const void*>(sprite.get())).Add(color).Add(flipX).Add(flipY);
    hash.Add(static_cast<int>(drawMode)).Add(size);
}

void SpriteRenderer::Draw(const DrawContext& context) {
    if (!sprite || color.a <= 0.0f) return;
    const Vector2 box = boxSize();
    // Written so that NaN is rejected along with zero and negative sizes.
    if (!(box.x > 0) || !(box.y > 0)) return;
    const Affine2 toPixel =
        context.LocalToPixel(*transform()) * Affine2::Scale(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
    const Vector2 pivot = sprite->pivotNormalized();
    // The unit square onto the drawn box.
    const Affine2 quad = toPixel * Affine2{box.x, 0, 0, box.y, -pivot.x * box.x, -pivot.y * box.y};
    const Rect uv = sprite->textureRect();
    if (drawMode == SpriteDrawMode::Tiled) {
        // The number of repeats per axis: a box 6 wide with a sprite 2 wide gives 3.
        const Vector2 tiles(box.x / std::max(sprite->size().x, 1e-6f), box.y / std::max(sprite->size().y, 1e-6f));
        raster::FillTexturedQuad(context.target, context.clip, sprite->texture(), quad, Vector2::zero, tiles, color,
                                 nullptr, &uv);
        return;
    }
    // Sliced mode comes here too for pixel sprites and stretches the whole picture.
    if (sprite->hasPixels()) {
        raster::FillTexturedQuad(context.target, context.clip, sprite->texture(), quad, uv.position(), uv.size(),
                                 color);
        return;
    }
    // At 50 pixels per unit the outline is asked for at 0.02 units per pixel, so curves get finer
    // as the sprite appears larger.
    const float pixelsPerUnit = toPixel.maxScale();
    std::vector<Vector2> outline = sprite->Outline(box, pixelsPerUnit > 0 ? 1.0f / pixelsPerUnit : 1.0f);
    for (Vector2& p : outline) p = toPixel.Apply(p);
    raster::FillPolygon(context.target, context.clip, outline.data(), static_cast<int>(outline.size()), Color32(color));
}

}  // namespace engine
