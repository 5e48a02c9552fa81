/*
 * Draws a list of meshes into a pixel and depth buffer on the CPU, with optional sun shadows. Draw
 * culls and sorts the items, SetUpShadows and DrawShadowCasters fill a shadow map when one is
 * wanted, PrepareItem turns each item's vertices into screen triangles, and FillBand colours their
 * pixels in horizontal bands. Both the preparing and the filling go through RenderWorkers: each
 * preparing task writes only its own ItemOutput and each band only its own rows. The order
 * matters: the map must be complete before any band is filled, as pixels read it.
 */
#include "engine/render/MeshRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/RenderWorkers.h"

namespace engine {
namespace {

// Sub-pixel steps per pixel (4 bits of fraction).
constexpr int kSub = 16;
// Room for the largest layout Draw builds: 4 base values, 6 for shadowed sunlight and 5 for a
// texture. A new group of values must raise it, since the arrays in ClipVertex and ScreenVertex
// are sized by it.
constexpr int kMaxAttributes = 15;
// Clipping a triangle by six planes yields at most nine corners.
constexpr int kMaxClipped = 12;
constexpr int kShadowMapSize = 1024;
// Rows per band of work.
constexpr int kBandRows = 16;

// What a pixel of an item computes from its interpolated values: colour = texel * (lit + direct *
// sunlit) + fogged; the rest are in the layout only when the item needs them.
struct Layout {
    int count = 4;      // lit rgb (0..2), alpha (3)
    // An offset of -1 means the item does not carry that group; otherwise it is the index of the
    // group's first value.
    int direct = -1;    // direct sunlight rgb, scaled by how much of the sun reaches the pixel
    int lightPos = -1;  // shadow-map x, y and depth
    int fogged = -1;    // fog colour share, added after the texture
    int uv = -1;
};

// One visible item with what Draw worked out for it. The pointers reach into the draw list, which
// must stay unchanged until Draw returns.
struct ItemState {
    const DrawItem* item = nullptr;
    Layout layout;
    const Texture2D* texture = nullptr;
    Vector2 uvOffset;
    Vector2 uvScale;
    bool translucent = false;
    float viewDepth = 0.0f;
    std::size_t order = 0;
};

struct ClipVertex {
    float x, y, z, w;
    float a[kMaxAttributes];
};

// A triangle ready to fill: fixed-point corners, its pixel box, and planes over the screen for
// depth, 1/w and every value divided by w.
struct SetupTriangle {
    std::int32_t X[3];
    std::int32_t Y[3];
    int minX, maxX, minY, maxY;  // pixels, max exclusive
    std::int8_t bias[3];         // 0 on top-left edges, 1 elsewhere
    float originX, originY;
    float z0, dzdx, dzdy;
    float w0, dwdx, dwdy;
    // An offset, not a pointer, because the pool may move as it grows.
    std::uint32_t planes;  // offset of 3 * count floats in the item's plane pool: a0, dadx, dady
};

struct ItemOutput {
    std::vector<SetupTriangle> triangles;
    std::vector<float> planes;
};

struct ShadowMap {
    bool active = false;
    Matrix4x4 worldToMap;  // world to map clip space
    int size = kShadowMapSize;
    DepthBuffer depth;
    float bias = 0.0f;
};

// Rounds toward minus infinity, where C++ division rounds toward zero: -1 / 16 must give pixel -1,
// not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

struct Vec4 {
    float x, y, z, w;
};

Vec4 Transform4(const Matrix4x4& m, const Vector3& p) {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3),
            m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3)};
}

bool OutsideFrustum(const std::array<Plane, 6>& planes, const Bounds& b) {
    for (const Plane& p : planes) {
        // How far the box extends along the plane's normal, so a box is rejected only when its
        // nearest corner lies outside too. A box beyond a frustum corner may pass; the triangle
        // tests catch it.
        const float reach = std::fabs(p.normal.x) * b.extents.x + std::fabs(p.normal.y) * b.extents.y +
                            std::fabs(p.normal.z) * b.extents.z;
        if (p.GetDistanceToPoint(b.center) + reach < 0.0f) return true;
    }
    return false;
}

// Signed distance of a clip-space corner from each of the six clip planes (inside >= 0).
float PlaneDistance(const ClipVertex& v, int plane) {
    // All are linear in x, y, z and w, which is what lets ClipPolygon find crossings by a ratio of
    // distances.
    switch (plane) {
        case 0:
            return v.w + v.x;
        case 1:
            return v.w - v.x;
        case 2:
            return v.w + v.y;
        case 3:
            return v.w - v.y;
        case 4:
            return v.z;
        default:
            return v.w - v.z;
    }
}

// Clips a polygon by every plane it crosses; returns the corner count (0: nothing left).
int ClipPolygon(ClipVertex* poly, int count, int attributes, ClipVertex* scratch) {
    for (int plane = 0; plane < 6 && count > 0; ++plane) {
        bool anyOut = false;
        for (int i = 0; i < count; ++i) anyOut = anyOut || PlaneDistance(poly[i], plane) < 0.0f;
        if (!anyOut) continue;
        int out = 0;
        for (int i = 0; i < count; ++i) {
            const ClipVertex& a = poly[i];
            const ClipVertex& b = poly[(i + 1) % count];
            const float da = PlaneDistance(a, plane);
            const float db = PlaneDistance(b, plane);
            // A corner inside is kept, and a crossing point follows whenever the edge to the next
            // corner changes sides, so the winding order survives.
            if (da >= 0.0f) scratch[out++] = a;
            if ((da >= 0.0f) != (db >= 0.0f) && out < kMaxClipped) {
                // The signs differ here, so the divisor is not 0: distances 1 and -3 give t =
                // 0.25, a quarter of the way to b.
                const float t = da / (da - db);
                ClipVertex& v = scratch[out++];
                v.x = a.x + (b.x - a.x) * t;
                v.y = a.y + (b.y - a.y) * t;
                v.z = a.z + (b.z - a.z) * t;
                v.w = a.w + (b.w - a.w) * t;
                for (int k = 0; k < attributes; ++k) v.a[k] = a.a[k] + (b.a[k] - a.a[k]) * t;
            }
            if (out >= kMaxClipped) break;
        }
        std::copy(scratch, scratch + out, poly);
        count = out;
    }
    return count;
}

// Half away from zero, as lround, without the library call.
std::int32_t RoundToInt(float v) {
    return static_cast<std::int32_t>(v >= 0.0f ? v + 0.5f : v - 0.5f);
}

// X and Y are the corner in sixteenths of a pixel, x and y the same snapped point in pixels; a
// holds the values already divided by w.
struct ScreenVertex {
    std::int32_t X, Y;
    float x, y, z, invW;
    float a[kMaxAttributes];
};

// Projects, snaps and sets up one triangle; false when it covers no pixel centre or faces away.
bool Setup(const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2, bool twoSided,
           const PixelRect& clip, int attributes, SetupTriangle& t, std::vector<float>& pool) {
    const ScreenVertex* v[3] = {&v0, &v1, &v2};
    // Twice the signed area in sub-pixel units. With y running down the screen, a clockwise
    // triangle comes out positive, which is the front face; 64-bit products keep large triangles
    // from overflowing.
    std::int64_t area = static_cast<std::int64_t>(v1.X - v0.X) * (v2.Y - v0.Y) -
                        static_cast<std::int64_t>(v1.Y - v0.Y) * (v2.X - v0.X);
    if (area == 0) return false;
    if (area < 0) {
        if (!twoSided) return false;
        // Swapping two corners makes the winding clockwise again; the edge tests and the top-left
        // rule below depend on that.
        std::swap(v[1], v[2]);
        area = -area;
    }
    std::int32_t minXf = v[0]->X, maxXf = v[0]->X, minYf = v[0]->Y, maxYf = v[0]->Y;
    for (int i = 0; i < 3; ++i) {
        t.X[i] = v[i]->X;
        t.Y[i] = v[i]->Y;
        minXf = std::min(minXf, v[i]->X);
        maxXf = std::max(maxXf, v[i]->X);
        minYf = std::min(minYf, v[i]->Y);
        maxYf = std::max(maxYf, v[i]->Y);
    }
    // Pixels whose centres (x * 16 + 8) fall inside the box.
    t.minX = std::max(clip.x0, static_cast<int>(FloorDiv(minXf - kSub / 2 + kSub - 1, kSub)));
    // For corners from 20 to 40 sub-pixels, minX is (20 + 7) / 16 = 1 and maxX is 32 / 16 + 1 = 3:
    // pixels 1 and 2, with centres at 24 and 40.
    t.maxX = std::min(clip.x1, static_cast<int>(FloorDiv(maxXf - kSub / 2, kSub)) + 1);
    t.minY = std::max(clip.y0, static_cast<int>(FloorDiv(minYf - kSub / 2 + kSub - 1, kSub)));
    t.maxY = std::min(clip.y1, static_cast<int>(FloorDiv(maxYf - kSub / 2, kSub)) + 1);
    if (t.minX >= t.maxX || t.minY >= t.maxY) return false;
    for (int i = 0; i < 3; ++i) {
        const int a = (i + 1) % 3;
        const int b = (i + 2) % 3;
        // Edge a -> b (opposite corner i): a top edge runs right along a row, a left edge runs up.
        const bool top = t.Y[a] == t.Y[b] && t.X[b] > t.X[a];
        const bool left = t.Y[b] < t.Y[a];
        // Two triangles sharing an edge run along it in opposite directions, so a pixel centre
        // exactly on it is claimed by just one of them. Without this, seams would show gaps or
        // translucent surfaces would blend twice.
        t.bias[i] = (top || left) ? 0 : 1;
    }
    const float x0 = v[0]->x, y0 = v[0]->y;
    const float ex1 = v[1]->x - x0, ey1 = v[1]->y - y0;
    const float ex2 = v[2]->x - x0, ey2 = v[2]->y - y0;
    const float det = ex1 * ey2 - ex2 * ey1;
    if (!(std::fabs(det) > 0.0f)) return false;
    const float inv = 1.0f / det;
    // Solves for the plane through three values. Corners (0, 0), (4, 0) and (0, 4) holding 0, 8
    // and 4 have det 16, so ddx is 8 * 4 / 16 = 2 and ddy is 4 * 4 / 16 = 1.
    auto plane = [&](float q0, float q1, float q2, float& at0, float& ddx, float& ddy) {
        const float d1 = q1 - q0;
        const float d2 = q2 - q0;
        at0 = q0;
        ddx = (d1 * ey2 - d2 * ey1) * inv;
        ddy = (d2 * ex1 - d1 * ex2) * inv;
    };
    t.originX = x0;
    t.originY = y0;
    plane(v[0]->z, v[1]->z, v[2]->z, t.z0, t.dzdx, t.dzdy);
    plane(v[0]->invW, v[1]->invW, v[2]->invW, t.w0, t.dwdx, t.dwdy);
    t.planes = static_cast<std::uint32_t>(pool.size());
    pool.resize(pool.size() + static_cast<std::size_t>(attributes) * 3);
    // Fetched after the resize, which can move the pool's memory.
    float* p = pool.data() + t.planes;
    for (int k = 0; k < attributes; ++k)
        plane(v[0]->a[k], v[1]->a[k], v[2]->a[k], p[k * 3], p[k * 3 + 1], p[k * 3 + 2]);
    return true;
}

// Screen y runs down while clip y runs up, hence 1 - y. The float position is taken back from the
// rounded one, so the value planes match the corners that decide coverage.
ScreenVertex ToScreen(const ClipVertex& c, const PixelRect& viewport, int attributes) {
    ScreenVertex s;
    const float invW = 1.0f / c.w;
    const float vw = static_cast<float>(viewport.x1 - viewport.x0);
    const float vh = static_cast<float>(viewport.y1 - viewport.y0);
    const float sx = static_cast<float>(viewport.x0) + (c.x * invW + 1.0f) * 0.5f * vw;
    const float sy = static_cast<float>(viewport.y0) + (1.0f - c.y * invW) * 0.5f * vh;
    s.X = RoundToInt(sx * kSub);
    s.Y = RoundToInt(sy * kSub);
    s.x = static_cast<float>(s.X) / kSub;
    s.y = static_cast<float>(s.Y) / kSub;
    s.z = c.z * invW;
    s.invW = invW;
    // Values divided by w, like 1/w itself, change evenly across the screen; FillBand multiplies w
    // back in at each pixel, which keeps textures from bending in perspective.
    for (int k = 0; k < attributes; ++k) s.a[k] = c.a[k] * invW;
    return s;
}

// Clips, projects and sets up the triangle of three clip-space corners.
int EmitTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, bool twoSided,
                 const PixelRect& viewport, int attributes, ItemOutput& out) {
    // A corner at infinity or not a number (a broken transform or mesh) draws nothing.
    if (!std::isfinite(a.x + a.y + a.z + a.w + b.x + b.y + b.z + b.w + c.x + c.y + c.z + c.w)) return 0;
    bool crosses = false;
    for (int plane = 0; plane < 6; ++plane) {
        const bool outA = PlaneDistance(a, plane) < 0;
        const bool outB = PlaneDistance(b, plane) < 0;
        const bool outC = PlaneDistance(c, plane) < 0;
        // Wholly outside one plane: nothing to draw.
        if (outA && outB && outC) return 0;
        crosses = crosses || outA || outB || outC;
    }
    if (!crosses) {
        SetupTriangle t;
        if (!Setup(ToScreen(a, viewport, attributes), ToScreen(b, viewport, attributes),
                   ToScreen(c, viewport, attributes), twoSided, viewport, attributes, t, out.planes))
            return 0;
        out.triangles.push_back(t);
        return 1;
    }
    ClipVertex poly[kMaxClipped];
    ClipVertex scratch[kMaxClipped];
    poly[0] = a;
    poly[1] = b;
    poly[2] = c;
    const int count = ClipPolygon(poly, 3, attributes, scratch);
    if (count < 3) return 0;
    ScreenVertex screen[kMaxClipped];
    for (int i = 0; i < count; ++i) screen[i] = ToScreen(poly[i], viewport, attributes);
    int made = 0;
    // A clipped triangle stays convex, so a fan from corner 0 covers it: 5 corners make 3
    // triangles. Setup may still refuse some of them.
    for (int i = 1; i + 1 < count; ++i) {
        SetupTriangle t;
        if (Setup(screen[0], screen[i], screen[i + 1], twoSided, viewport, attributes, t, out.planes)) {
            out.triangles.push_back(t);
            ++made;
        }
    }
    return made;
}

Color Albedo(const DrawItem& item, const Mesh& mesh, std::size_t vertex) {
    Color c = item.color * item.material->color;
    if (!mesh.colors.empty()) c = c * mesh.colors[vertex];
    return c;
}

// Per-vertex work of one item: clip positions and the values the pixels interpolate.
void PrepareItem(const ItemState& state, const RasterView& view, const Matrix4x4& viewProjection,
                 const RasterLighting& lighting, const ShadowMap& shadow, ItemOutput& out) {
    const DrawItem& item = *state.item;
    const Mesh& mesh = *item.mesh;
    const Material& material = *item.material;
    const Layout& layout = state.layout;
    const Matrix4x4 toClip = viewProjection * item.localToWorld;
    const Matrix4x4 toView = view.view * item.localToWorld;
    // The inverse transpose keeps normals square to the surface when the object is scaled
    // unevenly; the plain matrix would tilt them.
    const Matrix4x4 normalMatrix = item.localToWorld.inverse().transpose();
    const bool lit = material.shading != Shading::Unlit;
    const bool flat = material.shading == Shading::Flat;
    const Vector3 toSun = -lighting.sunDirection.normalized();
    const std::size_t count = mesh.vertices.size();

    std::vector<ClipVertex> vertices(count);
    std::vector<Vector3> world(count);
    std::vector<float> visibility(count);
    std::vector<Color> albedo(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& p = mesh.vertices[i];
        ClipVertex& v = vertices[i];
        const Vec4 c = Transform4(toClip, p);
        v.x = c.x;
        v.y = c.y;
        v.z = c.z;
        v.w = c.w;
        const float viewZ = toView.MultiplyPoint3x4(p).z;
        if (material.depthBias != 0.0f) {
            // Depth as if nearer the camera, the place on screen unchanged.
            const Vec4 biased = Transform4(view.projection, {0.0f, 0.0f, viewZ - material.depthBias});
            // depthBias is taken off the view-space z, and the resulting depth is multiplied by
            // the true w so that the later divide in ToScreen leaves just the biased depth.
            v.z = biased.z / std::max(biased.w, 1e-6f) * c.w;
        }
        world[i] = item.localToWorld.MultiplyPoint3x4(p);
        visibility[i] = lighting.fog.Visibility(viewZ);
        albedo[i] = Albedo(item, mesh, i);
        if (layout.lightPos >= 0) {
            const Vec4 m = Transform4(shadow.worldToMap, world[i]);
            // Map texel coordinates, with y flipped as in ToScreen. They need no divide by w
            // because the sun's projection is orthographic.
            v.a[layout.lightPos] = (m.x + 1.0f) * 0.5f * static_cast<float>(shadow.size);
            v.a[layout.lightPos + 1] = (1.0f - m.y) * 0.5f * static_cast<float>(shadow.size);
            v.a[layout.lightPos + 2] = m.z;
        }
        if (layout.uv >= 0) {
            const Vector2 uv = mesh.uv.empty() ? Vector2::zero : mesh.uv[i];
            v.a[layout.uv] = state.uvOffset.x + uv.x * state.uvScale.x;
            v.a[layout.uv + 1] = state.uvOffset.y + uv.y * state.uvScale.y;
        }
    }

    // Lit colour of a vertex under a normal: ambient and direct parts, fogged.
    auto shade = [&](ClipVertex& v, std::size_t i, const Vector3& normal) {
        const Color& base = albedo[i];
        const float vis = visibility[i];
        Color ambient = base;
        Color direct(0, 0, 0, 0);
        if (lit) {
            ambient = base * lighting.ambient;
            if (lighting.hasSun) {
                const float facing = std::max(0.0f, Vector3::Dot(normal, toSun));
                direct = base * lighting.sunColor * facing;
            }
        }
        // Fog mixes as colour * vis + fog * (1 - vis): a visibility of 0.75 keeps three quarters
        // of the surface. Sunlight joins the lit value unless a shadow must scale it per pixel,
        // and fog joins it unless a texture has to be multiplied in first, which would tint the
        // fog.
        const Color fogged = lighting.fog.color * (1.0f - vis);
        Color litPart = ambient * vis;
        if (layout.direct < 0) litPart = litPart + direct * vis;
        if (layout.fogged < 0) litPart = litPart + fogged;
        v.a[0] = litPart.r;
        v.a[1] = litPart.g;
        v.a[2] = litPart.b;
        v.a[3] = base.a;
        if (layout.direct >= 0) {
            v.a[layout.direct] = direct.r * vis;
            v.a[layout.direct + 1] = direct.g * vis;
            v.a[layout.direct + 2] = direct.b * vis;
        }
        if (layout.fogged >= 0) {
            v.a[layout.fogged] = fogged.r;
            v.a[layout.fogged + 1] = fogged.g;
            v.a[layout.fogged + 2] = fogged.b;
        }
    };

    if (!flat) {
        for (std::size_t i = 0; i < count; ++i)
            shade(vertices[i], i, normalMatrix.MultiplyVector(mesh.normals[i]).normalized());
    }
    const auto& tris = mesh.triangles;
    out.triangles.reserve(tris.size() / 3);
    out.planes.reserve(tris.size() / 3 * static_cast<std::size_t>(layout.count) * 3);
    for (std::size_t k = 0; k + 2 < tris.size(); k += 3) {
        const auto i0 = static_cast<std::size_t>(tris[k]);
        const auto i1 = static_cast<std::size_t>(tris[k + 1]);
        const auto i2 = static_cast<std::size_t>(tris[k + 2]);
        if (!flat) {
            EmitTriangle(vertices[i0], vertices[i1], vertices[i2], material.twoSided, view.viewport,
                         layout.count, out);
            continue;
        }
        // Copies, because neighbouring triangles share these vertices but give them different face
        // normals.
        ClipVertex a = vertices[i0];
        ClipVertex b = vertices[i1];
        ClipVertex c = vertices[i2];
        const Vector3 face = Vector3::Cross(world[i1] - world[i0], world[i2] - world[i0]).normalized();
        shade(a, i0, face);
        shade(b, i1, face);
        shade(c, i2, face);
        EmitTriangle(a, b, c, material.twoSided, view.viewport, layout.count, out);
    }
}

inline std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

float SampleShadow(const ShadowMap& map, float u, float v, float depth) {
    // Bilinear-weighted 3 x 3 percentage-closer filter: soft edges about three texels wide.
    const float fu = u - 0.5f;
    const float fv = v - 0.5f;
    const int iu = static_cast<int>(std::floor(fu));
    const int iv = static_cast<int>(std::floor(fv));
    const float tu = fu - static_cast<float>(iu);
    const float tv = fv - static_cast<float>(iv);
    // Four weights per axis stand for a three-texel window sliding over the grid, and they add up
    // to 3. For u = 10.75, iu is 10 and tu 0.25, so texels 9 to 12 weigh 0.75, 1, 1 and 0.25.
    const float wu[4] = {1.0f - tu, 1.0f, 1.0f, tu};
    const float wv[4] = {1.0f - tv, 1.0f, 1.0f, tv};
    const float test = depth - map.bias;
    float litSum = 0.0f;
    for (int j = 0; j < 4; ++j) {
        const int y = std::clamp(iv - 1 + j, 0, map.size - 1);
        const float* row = map.depth.row(y);
        for (int i = 0; i < 4; ++i) {
            const int x = std::clamp(iu - 1 + i, 0, map.size - 1);
            if (test <= row[x]) litSum += wu[i] * wv[j];
        }
    }
    // The weights total 3 * 3 = 9, so the result runs from 0 in full shadow to 1 in full sun.
    return litSum / 9.0f;
}

// Fills the rows [y0, y1) of every triangle of one item.
void FillBand(const ItemState& state, const ItemOutput& out, const RasterLighting& lighting,
              const ShadowMap& shadow, Framebuffer& target, DepthBuffer& depth, int y0, int y1) {
    const Layout& layout = state.layout;
    const int n = layout.count;
    // Translucent surfaces are hidden by nearer opaque ones but hide nothing themselves, so they
    // only test depth.
    const bool writeDepth = !state.translucent;
    float values[kMaxAttributes];
    float rowBase[kMaxAttributes];
    for (const SetupTriangle& t : out.triangles) {
        const int rowStart = std::max(t.minY, y0);
        const int rowEnd = std::min(t.maxY, y1);
        if (rowStart >= rowEnd) continue;
        const float* planes = out.planes.data() + t.planes;
        // Edge steps: one pixel right, and the edge function at a point.
        std::int64_t stepX[3];
        // Positive on the inner side of the edge opposite corner i; after the bias, 0 still counts
        // as inside. Being integers, the values can be stepped along a row without any drift.
        auto edgeAt = [&](int i, std::int64_t px, std::int64_t py) {
            const int a = (i + 1) % 3;
            const int b = (i + 2) % 3;
            return static_cast<std::int64_t>(t.X[b] - t.X[a]) * (py - t.Y[a]) -
                   static_cast<std::int64_t>(t.Y[b] - t.Y[a]) * (px - t.X[a]) - t.bias[i];
        };
        for (int i = 0; i < 3; ++i) {
            const int a = (i + 1) % 3;
            const int b = (i + 2) % 3;
            // One pixel right adds 16 sub-pixels to px, which changes the edge function by this
            // fixed amount.
            stepX[i] = -static_cast<std::int64_t>(t.Y[b] - t.Y[a]) * kSub;
        }
        for (int y = rowStart; y < rowEnd; ++y) {
            const std::int64_t py = static_cast<std::int64_t>(y) * kSub + kSub / 2;
            const std::int64_t px = static_cast<std::int64_t>(t.minX) * kSub + kSub / 2;
            std::int64_t e0 = edgeAt(0, px, py);
            std::int64_t e1 = edgeAt(1, px, py);
            std::int64_t e2 = edgeAt(2, px, py);
            const float fy = static_cast<float>(y) + 0.5f - t.originY;
            const float fx0 = static_cast<float>(t.minX) + 0.5f - t.originX;
            const float zRow = t.z0 + t.dzdx * fx0 + t.dzdy * fy;
            const float wRow = t.w0 + t.dwdx * fx0 + t.dwdy * fy;
            for (int a = 0; a < n; ++a)
                rowBase[a] = planes[a * 3] + planes[a * 3 + 1] * fx0 + planes[a * 3 + 2] * fy;
            Color32* pixels = target.row(y);
            float* depths = depth.row(y);
            for (int x = t.minX; x < t.maxX; ++x, e0 += stepX[0], e1 += stepX[1], e2 += stepX[2]) {
                // The sign bit of the OR is set as soon as one edge value is negative, so a single
                // test covers all three.
                if ((e0 | e1 | e2) < 0) continue;
                const float k = static_cast<float>(x - t.minX);
                const float z = zRow + t.dzdx * k;
                // Equal depths keep the pixel drawn first, and a NaN is refused too. Negative
                // depths lie nearer than the near plane.
                if (!(z < depths[x]) || z < 0.0f) continue;
                const float w = 1.0f / (wRow + t.dwdx * k);
                for (int a = 0; a < n; ++a) values[a] = (rowBase[a] + planes[a * 3 + 1] * k) * w;
                float r = values[0], g = values[1], b = values[2];
                float alpha = values[3];
                if (layout.direct >= 0) {
                    float sun = 1.0f;
                    if (layout.lightPos >= 0) {
                        const float reach =
                            SampleShadow(shadow, values[layout.lightPos], values[layout.lightPos + 1],
                                         values[layout.lightPos + 2]);
                        // Strength 0.8 leaves 0.2 of the sunlight in full shadow; with half the
                        // filter lit, 1 - 0.8 * 0.5 = 0.6 remains.
                        sun = 1.0f - lighting.shadowStrength * (1.0f - reach);
                    }
                    r += values[layout.direct] * sun;
                    g += values[layout.direct + 1] * sun;
                    b += values[layout.direct + 2] * sun;
                }
                // The texture scales lit and sunlit colour alike; fog is added afterwards so that
                // it hides the texture instead of taking on its pattern.
                if (state.texture) {
                    const Color32 texel = state.texture->Sample(values[layout.uv], values[layout.uv + 1]);
                    const float tr = texel.r / 255.0f, tg = texel.g / 255.0f, tb = texel.b / 255.0f;
                    alpha *= texel.a / 255.0f;
                    r *= tr;
                    g *= tg;
                    b *= tb;
                    if (layout.fogged >= 0) {
                        r += values[layout.fogged];
                        g += values[layout.fogged + 1];
                        b += values[layout.fogged + 2];
                    }
                }
                // An opaque item's own colours have an alpha of at least 1, so lower values come
                // from the texture. A discarded texel skips the depth write too, letting whatever
                // lies behind show through.
                if (!state.translucent) {
                    // Cut-out: clear texels leave holes.
                    if (alpha < 0.5f) continue;
                    pixels[x] = {ToByte(r), ToByte(g), ToByte(b), 255};
                } else {
                    BlendPixel(pixels[x], Color32(ToByte(r), ToByte(g), ToByte(b), ToByte(alpha)), 255);
                }
                if (writeDepth) depths[x] = z;
            }
        }
    }
}

// Depth of every shadow caster seen from the sun.
void DrawShadowCasters(const DrawList& list, ShadowMap& map) {
    ItemState state;
    state.layout.count = 0;
    std::vector<ItemOutput> outputs(list.items().size());
    const PixelRect area{0, 0, map.size, map.size};
    // Walks the whole list rather than the visible items, since something off screen can still
    // throw its shadow into view.
    RenderWorkers::Run(static_cast<int>(list.items().size()), [&](int index) {
        const DrawItem& item = list.items()[static_cast<std::size_t>(index)];
        if (!item.castShadows || !item.mesh->IsValid()) return;
        const Matrix4x4 toMap = map.worldToMap * item.localToWorld;
        std::vector<ClipVertex> vertices(item.mesh->vertices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Vec4 c = Transform4(toMap, item.mesh->vertices[i]);
            vertices[i].x = c.x;
            vertices[i].y = c.y;
            vertices[i].z = c.z;
            vertices[i].w = c.w;
        }
        const auto& tris = item.mesh->triangles;
        ItemOutput& out = outputs[static_cast<std::size_t>(index)];
        // No attributes are carried, as only depth is wanted, and both faces are drawn, so open or
        // thin meshes cast a shadow from either side.
        for (std::size_t k = 0; k + 2 < tris.size(); k += 3)
            EmitTriangle(vertices[static_cast<std::size_t>(tris[k])],
                         vertices[static_cast<std::size_t>(tris[k + 1])],
                         vertices[static_cast<std::size_t>(tris[k + 2])], true, area, 0, out);
    });
    const int bands = (map.size + kBandRows * 4 - 1) / (kBandRows * 4);
    RenderWorkers::Run(bands, [&](int band) {
        const int y0 = band * kBandRows * 4;
        const int y1 = std::min(map.size, y0 + kBandRows * 4);
        // Each task runs over every item's triangles but touches only its own rows of the map, so
        // no locking is needed.
        for (const ItemOutput& out : outputs) {
            for (const SetupTriangle& t : out.triangles) {
                const int rowStart = std::max(t.minY, y0);
                const int rowEnd = std::min(t.maxY, y1);
                std::int64_t stepX[3];
                for (int i = 0; i < 3; ++i)
                    stepX[i] = -static_cast<std::int64_t>(t.Y[(i + 2) % 3] - t.Y[(i + 1) % 3]) * kSub;
                for (int y = rowStart; y < rowEnd; ++y) {
                    float* depths = map.depth.row(y);
                    const std::int64_t py = static_cast<std::int64_t>(y) * kSub + kSub / 2;
                    const std::int64_t px = static_cast<std::int64_t>(t.minX) * kSub + kSub / 2;
                    std::int64_t e[3];
                    for (int i = 0; i < 3; ++i) {
                        const int a = (i + 1) % 3;
                        const int b = (i + 2) % 3;
                        e[i] = static_cast<std::int64_t>(t.X[b] - t.X[a]) * (py - t.Y[a]) -
                               static_cast<std::int64_t>(t.Y[b] - t.Y[a]) * (px - t.X[a]) - t.bias[i];
                    }
                    const float fy = static_cast<float>(y) + 0.5f - t.originY;
                    const float zRow =
                        t.z0 + t.dzdx * (static_cast<float>(t.minX) + 0.5f - t.originX) + t.dzdy * fy;
                    for (int x = t.minX; x < t.maxX;
                         ++x, e[0] += stepX[0], e[1] += stepX[1], e[2] += stepX[2]) {
                        if ((e[0] | e[1] | e[2]) < 0) continue;
                        const float z = zRow + t.dzdx * static_cast<float>(x - t.minX);
                        if (z < depths[x]) depths[x] = z;
                    }
                }
            }
        }
    });
}

// Fits the sun's view around what receives shadows and what casts them.
// The world box around what the camera sees up to `reach` metres ahead.
Bounds ViewBox(const RasterView& view, float reach) {
    const Matrix4x4& p = view.projection;
    const Matrix4x4 toWorld = view.view.inverse();
    // A perspective matrix carries z into w; an orthographic one has 0 there.
    const bool perspective = p(3, 2) != 0.0f;
    // Both projections put the near plane at depth 0.
    const float nearZ = -p(2, 3) / p(2, 2);
    Bounds box(toWorld.MultiplyPoint3x4({0, 0, nearZ}), Vector3::zero);
    for (const float z : {nearZ, std::max(nearZ, reach)}) {
        // Half the view's width at distance z: with p(0, 0) = 2 and z = 40 it is 20 in
        // perspective, but 0.5 at any distance without it.
        const float halfX = perspective ? z / p(0, 0) : 1.0f / p(0, 0);
        const float halfY = perspective ? z / p(1, 1) : 1.0f / p(1, 1);
        for (const float sx : {-1.0f, 1.0f})
            for (const float sy : {-1.0f, 1.0f})
                box.Encapsulate(toWorld.MultiplyPoint3x4({sx * halfX, sy * halfY, z}));
    }
    return box;
}

// How far ahead shadows are drawn: beyond it the map's texels would grow too coarse.
constexpr float kShadowReach = 40.0f;

// Returns false, leaving the map inactive, when nothing visible receives shadows, the receivers
// lie out of reach or the sun has no direction. Draw then shades without shadow values.
bool SetUpShadows(const DrawList& list, const std::vector<ItemState>& states, const RasterView& view,
                  const RasterLighting& lighting, ShadowMap& map) {
    bool anyReceiver = false;
    Bounds area;
    bool first = true;
    for (const ItemState& s : states) {
        if (!s.item->receiveShadows) continue;
        const Bounds b = WorldBounds(s.item->localToWorld, s.item->mesh->bounds());
        if (first)
            area = b;
        else
            area.Encapsulate(b);
        first = false;
        anyReceiver = true;
    }
    if (!anyReceiver) return false;
    // Only the stretch of the receivers the camera sees near enough.
    const Bounds seen = ViewBox(view, kShadowReach);
    if (!area.Intersects(seen)) return false;
    // Cutting the box down to what is seen spends the map's fixed number of texels on a smaller
    // area, which sharpens the shadows.
    area.SetMinMax(Vector3::Max(area.min(), seen.min()), Vector3::Min(area.max(), seen.max()));
    // Casters near the receivers: anything whose box touches the receivers' box grown upward.
    Bounds reach = area;
    reach.Expand(Vector3(0.0f, 50.0f, 0.0f));
    for (const DrawItem& item : list.items()) {
        if (!item.castShadows) continue;
        const Bounds b = WorldBounds(item.localToWorld, item.mesh->bounds());
        if (!b.Intersects(reach)) continue;
        // Only the caster's share inside the reach counts, so one huge caster cannot stretch the
        // map over everything.
        Bounds part;
        part.SetMinMax(Vector3::Max(b.min(), reach.min()), Vector3::Min(b.max(), reach.max()));
        area.Encapsulate(part);
    }
    // Half the box's diagonal: a sphere of this radius holds the whole box from whichever side the
    // sun shines. The lower limit keeps the projection from collapsing.
    const float radius = std::max(area.extents.magnitude(), 0.01f);
    const Vector3 direction = lighting.sunDirection.normalized();
    if (direction == Vector3::zero) return false;
    // LookAt needs an up direction that is not parallel to the view, which world up would be for a
    // sun straight overhead.
    const Vector3 up = std::fabs(direction.y) > 0.99f ? Vector3::forward : Vector3::up;
    // The sphere spans depths radius to 3 * radius from here, inside the 0.5 to 3.5 radius range
    // of the projection.
    const Matrix4x4 sunView = Matrix4x4::LookAt(area.center - direction * (radius * 2.0f), area.center, up);
    map.worldToMap =
        Matrix4x4::Ortho(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f) * sunView;
    if (map.depth.width() != map.size) map.depth.Resize(map.size, map.size);
    map.depth.Clear({0, 0, map.size, map.size});
    // About two texels of the map in depth: keeps lit surfaces from shadowing themselves.
    map.bias = 2.0f * (2.0f * radius / static_cast<float>(map.size)) / (radius * 3.0f);
    map.active = true;
    return true;
}

}  // namespace

RasterStats MeshRasterizer::Draw(const DrawList& list, const RasterView& view, const RasterLighting& lighting,
                                 Framebuffer& target, DepthBuffer& depth) {
    RasterStats stats;
    const PixelRect viewport = view.viewport.Intersect(target.bounds());
    if (viewport.empty() || list.empty()) return stats;
    // Nothing here clears a depth buffer of matching size: what it already holds hides whatever
    // this call draws behind it.
    if (depth.width() != target.width() || depth.height() != target.height())
        depth.Resize(target.width(), target.height());
    RasterView clipped = view;
    const Matrix4x4 viewProjection = view.projection * view.view;
    const std::array<Plane, 6> frustum = viewProjection.frustumPlanes();

    std::vector<ItemState> states;
    states.reserve(list.items().size());
    for (std::size_t i = 0; i < list.items().size(); ++i) {
        const DrawItem& item = list.items()[i];
        if (!item.mesh->IsValid() || item.mesh->triangles.empty()) continue;
        // Uses the bounds stored in the mesh, so edits without UploadChanges can get a visible
        // mesh culled.
        const Bounds bounds = WorldBounds(item.localToWorld, item.mesh->bounds());
        if (OutsideFrustum(frustum, bounds)) {
            ++stats.itemsCulled;
            continue;
        }
        ItemState s;
        s.item = &item;
        s.order = i;
        const Material& m = *item.material;
        float alpha = item.color.a * m.color.a;
        for (const Color& c : item.mesh->colors) alpha = std::min(alpha, item.color.a * m.color.a * c.a);
        if (alpha <= 0.0f) continue;
        // One vertex below full alpha is enough: 1 * 0.8 * 1 makes the whole item translucent.
        // Texture alpha is left out, since opaque items treat it as a cut-out.
        s.translucent = alpha < 1.0f;
        s.viewDepth = view.view.MultiplyPoint3x4(bounds.center).z;
        states.push_back(s);
    }

    // The shadow map keeps its memory from frame to frame (frames are drawn one at a time).
    static ShadowMap shadow;
    shadow.active = false;
    // SetUpShadows runs only if the cheaper conditions hold, and it has to follow the culling
    // because it reads the visible items.
    const bool shadows = lighting.hasSun && lighting.softShadows && lighting.shadowStrength > 0.0f &&
                         SetUpShadows(list, states, view, lighting, shadow);
    if (shadows) DrawShadowCasters(list, shadow);

    for (ItemState& s : states) {
        // Offsets are handed out in sequence. With both groups, direct is 4, lightPos 7, fogged
        // 10, uv 13 and count 15; with a texture alone, fogged is 4, uv 7 and count 9.
        Layout& l = s.layout;
        l.count = 4;
        const bool lit = s.item->material->shading != Shading::Unlit;
        if (shadows && lit && lighting.hasSun && s.item->receiveShadows) {
            l.direct = l.count;
            l.lightPos = l.count + 3;
            l.count += 6;
        }
        const Material& m = *s.item->material;
        if (m.mainTexture && !s.item->mesh->uv.empty()) {
            s.texture = m.mainTexture.get();
            s.uvOffset = m.mainTextureOffset;
            s.uvScale = m.mainTextureScale;
            l.fogged = l.count;
            l.uv = l.count + 3;
            l.count += 5;
        }
    }
    // Opaque in list order, then translucent from far to near.
    std::stable_partition(states.begin(), states.end(), [](const ItemState& s) { return !s.translucent; });
    const auto firstTranslucent =
        std::find_if(states.begin(), states.end(), [](const ItemState& s) { return s.translucent; });
    // Blending needs what lies behind to be there already. Items are ordered by the centre of
    // their bounds, and equal depths keep their list order.
    std::stable_sort(firstTranslucent, states.end(),
                     [](const ItemState& a, const ItemState& b) { return a.viewDepth > b.viewDepth; });

    clipped.viewport = viewport;
    // Matches states index for index, so states must not be reordered from here on.
    std::vector<ItemOutput> outputs(states.size());
    RenderWorkers::Run(static_cast<int>(states.size()), [&](int i) {
        const auto index = static_cast<std::size_t>(i);
        PrepareItem(states[index], clipped, viewProjection, lighting, shadow, outputs[index]);
    });
    const int rows = viewport.y1 - viewport.y0;
    // Rounded up: 100 rows make 7 bands, the last with 4 rows.
    const int bands = (rows + kBandRows - 1) / kBandRows;
    RenderWorkers::Run(bands, [&](int band) {
        const int y0 = viewport.y0 + band * kBandRows;
        const int y1 = std::min(viewport.y1, y0 + kBandRows);
        // Every band runs through the items in the same order, so blending comes out the same
        // however the bands are spread over workers.
        for (std::size_t i = 0; i < states.size(); ++i)
            FillBand(states[i], outputs[i], lighting, shadow, target, depth, y0, y1);
    });
    // Counts triangles after clipping, so a mesh triangle cut at the screen edge can count more
    // than once.
    for (const ItemOutput& out : outputs) stats.trianglesDrawn += static_cast<int>(out.triangles.size());
    stats.itemsDrawn = static_cast<int>(states.size());
    return stats;
}

}  // namespace engine
