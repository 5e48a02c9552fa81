/*
 * Repaints the mesh's vertex colours after a frame's updates, but only when the top or horizon
 * colour differs from the last painted pair.
 */
#include "games/miningmerge/SkyGradient.h"

#include <algorithm>

namespace Digfuse {

void SkyGradient::OnLateFrame() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr || !renderer->mesh) return;
    const engine::Material& look = renderer->material;
    const engine::Color top = look.color;
    // Without that property the horizon equals the top, which gives one plain colour.
    const engine::Color bottom = look.HasProperty(kHorizon) ? look.GetColor(kHorizon) : top;
    if (painted_ && top == top_ && bottom == bottom_) return;
    engine::Mesh& mesh = *renderer->mesh;
    float lowest = 0.0f;
    float highest = 0.0f;
    for (const engine::Vector3& v : mesh.vertices) {
        lowest = std::min(lowest, v.y);
        highest = std::max(highest, v.y);
    }
    // Drawing multiplies the vertex colours by the material's colour: the top vertices stay white and
    // the bottom ones carry the horizon's share of it.
    const auto share = [](float a, float b) { return b > 0.0f ? std::clamp(a / b, 0.0f, 4.0f) : 1.0f; };
    // Top red 0.5 and horizon red 0.25 give a share of 0.5, and drawing turns it back into 0.5 *
    // 0.5 = 0.25; a zero top channel takes 1 to avoid a division by zero.
    const engine::Color horizon(share(bottom.r, top.r), share(bottom.g, top.g), share(bottom.b, top.b), 1);
    mesh.colors.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // In a mesh from -1 to 1, a vertex at y 0 gets t 0.5, halfway between the colours.
        const float t = highest > lowest ? (mesh.vertices[i].y - lowest) / (highest - lowest) : 1.0f;
        mesh.colors[i] = engine::Color::Lerp(horizon, engine::Color::white, t);
    }
    mesh.UploadChanges();
    top_ = top;
    bottom_ = bottom;
    painted_ = true;
}

}  // namespace Digfuse
