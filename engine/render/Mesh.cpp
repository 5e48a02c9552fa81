/*
 * Builds triangle meshes for simple solids and keeps their derived data (normals, bounds, version)
 * in step with the arrays. The builders append vertices with ready normals, then pass every
 * triangle through AddTriangle, which settles its winding from an outward direction, so callers
 * need not order corners. Round shapes are profiles of rings swept around y by AddLathe, and each
 * builder ends in Finish, which calls UploadChanges. Code that edits the arrays must call
 * UploadChanges itself, or bounds and version go stale.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scalar.h"

namespace engine {
namespace {

// Appends a triangle, winding it so that its front faces `outward`; degenerate ones are dropped.
void AddTriangle(Mesh& mesh, int a, int b, int c, const Vector3& outward) {
    const Vector3& pa = mesh.vertices[static_cast<std::size_t>(a)];
    const Vector3 face = Vector3::Cross(mesh.vertices[static_cast<std::size_t>(b)] - pa,
                                        mesh.vertices[static_cast<std::size_t>(c)] - pa);
    // The cross product's length is twice the area. This drops the collapsed halves of quads at a
    // sphere's poles, where a ring has radius 0 and its vertices coincide.
    if (face.sqrMagnitude() < 1e-14f) return;
    // A negative dot product means the corners wind the other way; swapping two of them turns the
    // face round.
    if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

int AddVertex(Mesh& mesh, const Vector3& position, const Vector3& normal, const Vector2& uv) {
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uv.push_back(uv);
    return mesh.vertexCount() - 1;
}

// A flat quad of centre `c`, half-edges `s` and `t`, facing `n`.
void AddQuad(Mesh& mesh, const Vector3& c, const Vector3& s, const Vector3& t, const Vector3& n) {
    const int i0 = AddVertex(mesh, c - t - s, n, {0, 0});
    const int i1 = AddVertex(mesh, c - t + s, n, {0, 1});
    const int i2 = AddVertex(mesh, c + t + s, n, {1, 1});
    const int i3 = AddVertex(mesh, c + t - s, n, {1, 0});
    AddTriangle(mesh, i0, i1, i2, n);
    AddTriangle(mesh, i0, i2, i3, n);
}

// Rings of vertices around y joined into a smooth surface: each ring is (y, radius, normal's y and
// horizontal share); v runs from the first ring (1) to the last (0).
struct Ring {
    float y;
    float radius;
    // normalY and normalXZ need a combined length of 1, since AddLathe stores the normal without
    // normalizing it.
    float normalY;
    float normalXZ;
};

// Needs at least two rings, as v divides by count - 1. Each ring gets segments + 1 vertices: the
// last repeats the first position with u = 1 instead of 0, so a texture does not run backwards
// across the seam.
void AddLathe(Mesh& mesh, const std::vector<Ring>& rings, int segments) {
    const int first = mesh.vertexCount();
    const int count = static_cast<int>(rings.size());
    for (int i = 0; i < count; ++i) {
        const Ring& r = rings[static_cast<std::size_t>(i)];
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2.0f * math::PI * static_cast<float>(j) / static_cast<float>(segments);
            const float cx = std::cos(phi);
            const float sz = std::sin(phi);
            AddVertex(mesh, {r.radius * cx, r.y, r.radius * sz},
                      Vector3(r.normalXZ * cx, r.normalY, r.normalXZ * sz),
                      {static_cast<float>(j) / static_cast<float>(segments),
                       1.0f - static_cast<float>(i) / static_cast<float>(count - 1)});
        }
    }
    const int stride = segments + 1;
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = 0; j < segments; ++j) {
            // With 24 segments the stride is 25: quad 2 of ring 1 has a = 27, b = 52, c = 53 and d
            // = 28, counted from first.
            const int a = first + i * stride + j;
            const int b = a + stride;
            const int c = b + 1;
            const int d = a + 1;
            // Outward: the mean normal of the quad's corners.
            const auto& n = mesh.normals;
            const Vector3 out = n[static_cast<std::size_t>(a)] + n[static_cast<std::size_t>(b)] +
                                n[static_cast<std::size_t>(c)] + n[static_cast<std::size_t>(d)];
            AddTriangle(mesh, a, b, c, out);
            AddTriangle(mesh, a, c, d, out);
        }
    }
}

// The cap has its own vertices with straight up or down normals, so the rim of a cylinder stays a
// hard edge in the lighting.
void AddCap(Mesh& mesh, float y, float radius, int segments, float facing) {
    const Vector3 n(0, facing, 0);
    const int centre = AddVertex(mesh, {0, y, 0}, n, {0.5f, 0.5f});
    for (int j = 0; j <= segments; ++j) {
        const float phi = 2.0f * math::PI * static_cast<float>(j) / static_cast<float>(segments);
        AddVertex(mesh, {radius * std::cos(phi), y, radius * std::sin(phi)}, n,
                  {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
    }
    for (int j = 0; j < segments; ++j) AddTriangle(mesh, centre, centre + 1 + j, centre + 2 + j, n);
}

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh) {
    mesh->UploadChanges();
    return mesh;
}

}  // namespace

void Mesh::RecalculateNormals() {
    // Sized before the IsValid check, which demands one normal per vertex; an invalid mesh is left
    // with zero normals.
    normals.assign(vertices.size(), Vector3::zero);
    if (!IsValid()) return;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles[i]);
        const auto b = static_cast<std::size_t>(triangles[i + 1]);
        const auto c = static_cast<std::size_t>(triangles[i + 2]);
        const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // Left unnormalized: the length grows with the area, so larger triangles pull the shared
        // normal harder.
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals) n = n.normalized();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 lo = vertices[0];
    Vector3 hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::UploadChanges() {
    // Only a wrong count triggers this: after moving vertices without adding any, call
    // RecalculateNormals first to refresh the shading.
    if (normals.size() != vertices.size()) RecalculateNormals();
    RecalculateBounds();
    ++version_;
}

bool Mesh::IsValid() const {
    if (triangles.size() % 3 != 0) return false;
    if (normals.size() != vertices.size()) return false;
    if (!uv.empty() && uv.size() != vertices.size()) return false;
    if (!colors.empty() && colors.size() != vertices.size()) return false;
    const int count = vertexCount();
    return std::all_of(triangles.begin(), triangles.end(), [&](int i) { return i >= 0 && i < count; });
}

std::shared_ptr<Mesh> Mesh::Box(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    const Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    const float half[3] = {h.x, h.y, h.z};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {1.0f, -1.0f}) {
            const Vector3 n = axes[axis] * sign;
            // s is the next axis round, t completes the face so that Cross(s, t) = n.
            const int sAxis = axis == 1 ? 2 : 1;
            const Vector3 s = axes[sAxis] * half[sAxis];
            const Vector3 tUnit = Vector3::Cross(n, axes[sAxis]);
            // The three axis numbers add up to 3, so this is the one left over: for axis 0 and
            // sAxis 1 it is 2.
            const int tAxis = 3 - axis - sAxis;
            AddQuad(*mesh, n * half[axis], s, tUnit * half[tAxis], n);
        }
    }
    return Finish(mesh);
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Sphere";
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<Ring> lathe;
    for (int i = 0; i <= rings; ++i) {
        // From 0 at the top pole to pi at the bottom one, giving rings + 1 circles.
        const float theta = math::PI * static_cast<float>(i) / static_cast<float>(rings);
        lathe.push_back(
            {radius * std::cos(theta), radius * std::sin(theta), std::cos(theta), std::sin(theta)});
    }
    AddLathe(*mesh, lathe, segments);
    return Finish(mesh);
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments, int rings) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Capsule";
    segments = std::max(segments, 3);
    const int half = std::max(rings / 2, 1);
    // Half the straight side: radius 0.5 and height 2 give 0.5. For a height below the diameter it
    // is 0 and the shape is a plain sphere.
    const float reach = std::max(height * 0.5f - radius, 0.0f);
    std::vector<Ring> lathe;
    // The top cap down to its equator, then the bottom cap from its equator: the band between the
    // two equators is the straight side.
    for (int i = 0; i <= 2 * half; ++i) {
        const float theta = math::PI * 0.5f * static_cast<float>(i) / static_cast<float>(half);
        const float offset = i <= half ? reach : -reach;
        lathe.push_back(
            {offset + radius * std::cos(theta), radius * std::sin(theta), std::cos(theta), std::sin(theta)});
        // A second equator at the lower end; with the default 8 rings, half is 4 and the lathe
        // gets 10 rings in all.
        if (i == half) lathe.push_back({-reach, radius, 0.0f, 1.0f});
    }
    AddLathe(*mesh, lathe, segments);
    return Finish(mesh);
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cylinder";
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    // Two rings with level normals make the side; the height falls from h to -h between them.
    AddLathe(*mesh, {{h, radius, 0.0f, 1.0f}, {-h, radius, 0.0f, 1.0f}}, segments);
    AddCap(*mesh, h, radius, segments, 1.0f);
    AddCap(*mesh, -h, radius, segments, -1.0f);
    return Finish(mesh);
}

std::shared_ptr<Mesh> Mesh::Plane(float width, float depth, int cells) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    // The upper limit keeps a plane to 257 x 257 = 66049 vertices.
    cells = std::clamp(cells, 1, 256);
    const int stride = cells + 1;
    for (int i = 0; i <= cells; ++i) {
        for (int j = 0; j <= cells; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(cells);
            const float v = static_cast<float>(i) / static_cast<float>(cells);
            AddVertex(*mesh, {(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, Vector3::up, {u, v});
        }
    }
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            const int a = i * stride + j;
            AddTriangle(*mesh, a, a + stride, a + stride + 1, Vector3::up);
            AddTriangle(*mesh, a, a + stride + 1, a + 1, Vector3::up);
        }
    }
    return Finish(mesh);
}

std::shared_ptr<Mesh> Mesh::Quad(const Vector2& size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    // s points up and t right, so v rises with y and u with x.
    AddQuad(*mesh, Vector3::zero, Vector3(0, size.y * 0.5f, 0), Vector3(size.x * 0.5f, 0, 0), Vector3::back);
    return Finish(mesh);
}

}  // namespace engine
