/*
 * Keeps a list of points and draws them as a line, either stroked straight into a pixel target or,
 * for a perspective view, built as a ribbon mesh handed to the draw list. WorldPoint feeds the
 * bounds and both ways of drawing, so they agree on where the line lies. Each segment has a single
 * width and colour, sampled at its middle, so the line changes in steps rather than smoothly.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Raster.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " out of bounds");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero;
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }

// The index is not checked here, so callers must keep it below positionCount().
Vector3 LineRenderer::WorldPoint(int index) const {
    const Vector3& p = positions_[static_cast<std::size_t>(index)];
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Bounds(transform()->position(), Vector3::zero);
    Bounds b(WorldPoint(0), Vector3::zero);
    for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPoint(i));
    b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

bool LineRenderer::AddToDrawList(DrawList& list, const DrawView& view) {
    // Returning false leaves the line out of the 3D list for views without perspective; a line of
    // fewer than two points returns true with nothing added.
    if (!view.perspective) return false;
    const int count = positionCount();
    if (count < 2) return true;
    const int segments = loop ? count : count - 1;
    const std::shared_ptr<Mesh> mesh = list.NewMesh();
    for (int i = 0; i < segments; ++i) {
        // The middle of the segment as a share of the line: 4 segments give 0.125, 0.375, 0.625
        // and 0.875.
        const float t = (i + 0.5f) / segments;
        const float width = (startWidth + (endWidth - startWidth) * t) * widthMultiplier;
        const Color color = Color::LerpUnclamped(startColor, endColor, t);
        const Vector3 from = WorldPoint(i);
        const Vector3 to = WorldPoint((i + 1) % count);
        const Vector3 toCamera = view.position - (from + to) * 0.5f;
        // Square to both the segment and the direction to the camera, so the ribbon turns its full
        // width to the viewer. A segment of no length, or one pointing straight at the camera,
        // gives a zero cross product and is skipped.
        const Vector3 side = Vector3::Cross(to - from, toCamera).normalized() * (width * 0.5f);
        if (side == Vector3::zero || !(width > 0.0f)) continue;
        const int first = mesh->vertexCount();
        mesh->vertices.insert(mesh->vertices.end(), {from - side, from + side, to + side, to - side});
        const Vector3 facing = toCamera.normalized();
        for (int k = 0; k < 4; ++k) {
            mesh->normals.push_back(facing);
            mesh->colors.push_back(color);
        }
        mesh->triangles.insert(mesh->triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // Fills in the bounds the rasterizer culls by; the points are already in world space, so the
    // item takes the identity matrix.
    mesh->UploadChanges();
    Material ribbon;
    ribbon.shading = Shading::Unlit;
    ribbon.twoSided = true;
    list.Add({mesh, Matrix4x4::identity, Color::white, list.KeepMaterial(ribbon), false, false});
    return true;
}

void LineRenderer::AddDrawState(FrameHash& hash) const {
    hash.Add(useWorldSpace).Add(loop).Add(startWidth).Add(endWidth).Add(widthMultiplier);
    hash.Add(startColor).Add(endColor).Add(numCornerVertices).Add(numCapVertices);
    for (const Vector3& p : positions_) hash.Add(p);
}

void LineRenderer::Draw(const DrawContext& context) {
    const int count = positionCount();
    if (count < 2) return;
    const int segments = loop ? count : count - 1;
    const float pixelsPerUnit = context.pixelsPerUnit();
    const bool round = numCornerVertices > 0 || numCapVertices > 0;
    for (int i = 0; i < segments; ++i) {
        // Width and colour at the middle of the segment, by its place along the line.
        const float t = (i + 0.5f) / segments;
        const float width = (startWidth + (endWidth - startWidth) * t) * widthMultiplier * pixelsPerUnit;
        const Color color = Color::LerpUnclamped(startColor, endColor, t);
        const Vector2 from = context.WorldToPixel(WorldPoint(i));
        const Vector2 to = context.WorldToPixel(WorldPoint((i + 1) % count));
        raster::StrokeLine(context.target, context.clip, from, to, width, Color32(color), round);
    }
}

}  // namespace engine
