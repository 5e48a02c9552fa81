/*
 * Bakes input geometry into a single-tile Detour mesh. Sources are merged into flat arrays in
 * world space, voxelised by Recast, filtered down to ground the agent fits on, and traced into
 * regions, outlines and polygons. The result is then renumbered for Detour and flooded along its
 * polygon links, so that parts cut off from the wanted ground lose their flags. Each stage reads
 * what the stage before it made, so their order is fixed. A failure at any stage returns null with
 * a message, and the intermediate Recast data is freed on the way out.
 */
#include "engine/nav/NavBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/core/Scalar.h"

namespace engine {
namespace {

// Detour stores at most six corners per polygon and refuses to build data from larger ones.
constexpr int kVertsPerPoly = 6;

// The footprint of a source that is never walked on: the convex hull of its vertices on the ground
// plane (x, z), with its height range.
struct Blocker {
    // Three floats (x, y, z) per hull corner, the layout rcMarkConvexPolyArea reads. An outline
    // under nine floats has fewer than three corners, encloses nothing and is not marked.
    std::vector<float> outline;
    float bottom = 0.0f;
    float top = 0.0f;
};

// All sources merged. Triangles index the shared vertices, and areas holds one entry per triangle,
// so those two must grow together.
struct Geometry {
    std::vector<Blocker> blockers;
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    float bmin[3] = {0, 0, 0};
    float bmax[3] = {0, 0, 0};
};

// Walkable triangles get their source's area + 1 (Recast keeps 0 for "not walkable"); the test is
// two-sided, so a ground plane counts whichever way it is wound.
unsigned char TriangleArea(const Vector3& a, const Vector3& b, const Vector3& c, int area, float minUp) {
    // Sixteen areas are allowed because each one later becomes a bit of a polygon's 16-bit flags.
    // Anything outside that range is rasterised as solid but not walkable.
    if (area < 0 || area >= 16) return RC_NULL_AREA;
    const Vector3 n = Vector3::Cross(b - a, c - a);
    const float length = n.magnitude();
    // A triangle with no surface has no normal to divide by; written this way round, the test
    // turns away a NaN length too.
    if (!(length > 0.0f)) return RC_NULL_AREA;
    // The share of the normal that points up or down is the cosine of the slope. With a 45 degree
    // limit minUp is about 0.707: a 30 degree ramp gives 0.866 and passes, a 60 degree one gives
    // 0.5 and fails.
    return std::fabs(n.y) / length >= minUp ? static_cast<unsigned char>(area + 1) : RC_NULL_AREA;
}

void AddTriangles(Geometry& geometry, const std::vector<Vector3>& world, const std::vector<int>& indices,
                  int area, float minUp) {
    // Indices count from the source's own first vertex, so they are shifted by the vertices
    // already merged: with 8 in place, index 2 becomes 10.
    const int base = static_cast<int>(geometry.vertices.size() / 3);
    for (const Vector3& v : world) {
        geometry.vertices.insert(geometry.vertices.end(), {v.x, v.y, v.z});
    }
    const int count = static_cast<int>(world.size());
    // An incomplete triple at the end of the list is ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // A triangle with an index outside its source is skipped whole, before its corners are
        // read and without an area entry, which keeps the two arrays in step.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        geometry.triangles.insert(geometry.triangles.end(), {base + a, base + b, base + c});
        geometry.areas.push_back(TriangleArea(world[a], world[b], world[c], area, minUp));
    }
}

// Twice the signed area of the triangle o, a, b seen on the x, z plane. Its sign gives the side of
// the line o-a that b lies on, and zero means the three are in line: (0,0), (1,0), (0,1) gives 1.
float Turn(const Vector3& o, const Vector3& a, const Vector3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// Builds the hull with the monotone chain method: sort by x then z, sweep forwards for one side
// and backwards for the other, and drop a corner whenever the turn is not strictly positive.
// Repeated and in-line points fall out that way, so the eight corners of an upright box end as
// four. The points are taken by value because they are sorted in place.
Blocker BlockerOf(std::vector<Vector3> points) {
    Blocker blocker;
    if (points.empty()) return blocker;
    blocker.bottom = blocker.top = points.front().y;
    for (const Vector3& p : points) {
        blocker.bottom = std::min(blocker.bottom, p.y);
        blocker.top = std::max(blocker.top, p.y);
    }
    std::sort(points.begin(), points.end(),
              [](const Vector3& a, const Vector3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::vector<Vector3> hull(points.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The limit `lower` keeps the backward sweep from removing corners that the forward sweep
    // settled.
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0.0f) --k;
        hull[k++] = points[i - 1];
    }
    // The backward sweep ends on the starting point again, so the last entry is a repeat and is
    // cut; a lone point is kept.
    hull.resize(k > 1 ? k - 1 : k);
    for (const Vector3& p : hull) blocker.outline.insert(blocker.outline.end(), {p.x, blocker.top, p.z});
    return blocker;
}

void AddSource(Geometry& geometry, const NavSource& source, float minUp) {
    std::vector<Vector3> world;
    if (source.shape == NavShape::Box) {
        const Vector3 h = source.size * 0.5f;
        for (int i = 0; i < 8; ++i) {
            // The bits of i choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is
            // therefore +x, -y, +z. The face table below depends on this numbering.
            const Vector3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
            world.push_back(source.matrix.MultiplyPoint3x4(source.center + corner));
        }
        static const std::vector<int> kFaces = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                                2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
        AddTriangles(geometry, world, kFaces, source.area, minUp);
    } else {
        world.reserve(source.vertices.size());
        for (const Vector3& v : source.vertices) world.push_back(source.matrix.MultiplyPoint3x4(v));
        AddTriangles(geometry, world, source.triangles, source.area, minUp);
    }
    // A source that is never walked on is kept twice: as unwalkable triangles, and as a blocker
    // volume applied after voxelising. The points are moved only here, once the triangles have
    // been made from them.
    if (source.area == NavSource::kNotWalkable) geometry.blockers.push_back(BlockerOf(std::move(world)));
}

bool Finite(const std::vector<float>& values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// Owns the intermediate Recast objects, so every early return in Build frees whatever was
// allocated; those not reached yet are still null, which the free functions accept. The context is
// made with logging and timers off.
struct RecastBuild {
    rcContext context{false};
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastBuild() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Sums a fan of triangles from the first corner, measured on the x, z plane, so a slope counts by
// its footprint. A flat 2 by 3 rectangle gives 3 + 3 = 6.
float PolyArea(const dtMeshTile* tile, const dtPoly& poly) {
    float area = 0.0f;
    const float* a = &tile->verts[poly.verts[0] * 3];
    for (int i = 2; i < poly.vertCount; ++i) {
        const float* b = &tile->verts[poly.verts[i - 1] * 3];
        const float* c = &tile->verts[poly.verts[i] * 3];
        area += std::fabs((b[0] - a[0]) * (c[2] - a[2]) - (c[0] - a[0]) * (b[2] - a[2])) * 0.5f;
    }
    return area;
}

// Marks every polygon connected to `start` with `island`; returns the island's area.
float Flood(const dtNavMesh& mesh, const dtMeshTile* tile, int start, int island, std::vector<int>& islands) {
    float area = 0.0f;
    std::vector<int> open = {start};
    islands[start] = island;
    while (!open.empty()) {
        const int index = open.back();
        open.pop_back();
        const dtPoly& poly = tile->polys[index];
        area += PolyArea(tile, poly);
        for (unsigned int link = poly.firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            const dtPolyRef ref = tile->links[link].ref;
            if (ref == 0) continue;
            const int next = static_cast<int>(mesh.decodePolyIdPoly(ref));
            if (islands[next] >= 0) continue;
            // Marked when pushed rather than when popped, so a polygon reached from several
            // neighbours is queued and measured once.
            islands[next] = island;
            open.push_back(next);
        }
    }
    return area;
}

// Splits the mesh into islands of linked polygons, picks which to keep, and clears the flags of
// the others. The polygons stay in the tile, so their indices and references do not change.
void DropUnreachable(dtNavMesh& mesh, const NavBakeSettings& settings) {
    // The non-const getTile of dtNavMesh is private, so the tile is fetched through a const
    // reference.
    const dtNavMesh& constMesh = mesh;
    const dtMeshTile* tile = constMesh.getTile(0);
    if (tile == nullptr || tile->header == nullptr) return;
    const int count = tile->header->polyCount;
    // -1 marks a polygon not visited yet; afterwards each entry is an index into areas and keep.
    std::vector<int> islands(count, -1);
    std::vector<float> areas;
    for (int i = 0; i < count; ++i)
        if (islands[i] < 0) areas.push_back(Flood(mesh, tile, i, static_cast<int>(areas.size()), islands));

    std::vector<bool> keep(areas.size(), false);
    if (settings.reachableFrom.empty()) {
        const auto largest = std::max_element(areas.begin(), areas.end());
        if (largest != areas.end()) keep[largest - areas.begin()] = true;
    } else {
        dtNavMeshQuery query;
        // Only nearest-polygon lookups are made with this query, never a path search, so a small
        // node pool is enough.
        query.init(&mesh, 64);
        dtQueryFilter filter;
        // Half sizes of the search box: 2 m to each side and 4 m up and down. A seed with no
        // polygon inside it keeps nothing. The lookups must come before any flags are cleared, as
        // the default filter skips polygons without flags.
        const float extents[3] = {2.0f, 4.0f, 2.0f};
        for (const Vector3& seed : settings.reachableFrom) {
            const float point[3] = {seed.x, seed.y, seed.z};
            dtPolyRef ref = 0;
            float nearest[3];
            if (dtStatusSucceed(query.findNearestPoly(point, extents, &filter, &ref, nearest)) && ref != 0)
                keep[islands[mesh.decodePolyIdPoly(ref)]] = true;
        }
    }
    // A reference carries the polygon index in its lowest bits, so adding the index to the tile's
    // base reference names that polygon.
    const dtPolyRef base = mesh.getPolyRefBase(tile);
    for (int i = 0; i < count; ++i)
        if (!keep[islands[i]]) mesh.setPolyFlags(base | static_cast<dtPolyRef>(i), 0);
}

}  // namespace

dtNavMesh* NavBuilder::Build(const std::vector<NavSource>& sources, const NavBakeSettings& settings,
                             std::string& error) {
    // Clamping below 90 degrees keeps the cosine above zero; at zero, upright walls would pass the
    // slope test.
    const float minUp = std::cos(math::Clamp(settings.maxSlope, 0.0f, 89.9f) * math::Deg2Rad);
    Geometry geometry;
    for (const NavSource& source : sources) AddSource(geometry, source, minUp);
    if (geometry.triangles.empty()) {
        error = "there is no geometry to walk on";
        return nullptr;
    }
    // Checked before the bounds are taken, since the grid size is worked out from them.
    if (!Finite(geometry.vertices)) {
        error = "a source has a vertex that is not a finite number";
        return nullptr;
    }
    // The tests are negated so that NaN settings are refused as well. The cell sizes are divisors
    // just below.
    if (!(settings.cellSize > 0.0f) || !(settings.cellHeight > 0.0f) || !(settings.agentHeight > 0.0f) ||
        !(settings.agentRadius >= 0.0f) || !(settings.maxClimb >= 0.0f)) {
        error = "the cell sizes and the agent's height must be above zero";
        return nullptr;
    }
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
    rcCalcBounds(geometry.vertices.data(), vertexCount, geometry.bmin, geometry.bmax);

    rcConfig config;
    std::memset(&config, 0, sizeof(config));
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    // Rounding favours clearance: headroom and radius go up to whole cells, climb goes down. A
    // radius of 0.5 with 0.2 cells is 2.5 cells and becomes 3, so 0.6 m is kept clear.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Recast counts region sizes in cells, so square metres are divided by the area of one: 2
    // square metres at 0.2 cells is about 50 cells.
    config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = static_cast<int>(20.0f / (config.cs * config.cs));
    config.maxVertsPerPoly = kVertsPerPoly;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcVcopy(config.bmin, geometry.bmin);
    rcVcopy(config.bmax, geometry.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Widened before multiplying, so the product cannot overflow an int. The limit, equal to 8192
    // by 8192 columns, is tested before the height field is allocated.
    if (static_cast<long long>(config.width) * config.height > 64LL * 1024 * 1024) {
        error = "the geometry is too large for this cell size";
        return nullptr;
    }

    RecastBuild build;
    rcContext* context = &build.context;
    build.solid = rcAllocHeightfield();
    if (build.solid == nullptr || !rcCreateHeightfield(context, *build.solid, config.width, config.height,
                                                       config.bmin, config.bmax, config.cs, config.ch)) {
        error = "out of memory for the height field";
        return nullptr;
    }
    if (!rcRasterizeTriangles(context, geometry.vertices.data(), vertexCount, geometry.triangles.data(),
                              geometry.areas.data(), triangleCount, *build.solid, config.walkableClimb)) {
        error = "the geometry could not be voxelised";
        return nullptr;
    }
    // This pass makes low obstacles such as kerbs and stairs walkable when they lie within a climb
    // of walkable ground. It has to run before the ledge filter, whose decisions it would
    // otherwise override.
    rcFilterLowHangingWalkableObstacles(context, config.walkableClimb, *build.solid);
    rcFilterLedgeSpans(context, config.walkableHeight, config.walkableClimb, *build.solid);
    rcFilterWalkableLowHeightSpans(context, config.walkableHeight, *build.solid);

    build.compact = rcAllocCompactHeightfield();
    if (build.compact == nullptr ||
        !rcBuildCompactHeightfield(context, config.walkableHeight, config.walkableClimb, *build.solid,
                                   *build.compact)) {
        error = "out of memory for the compact height field";
        return nullptr;
    }
    // Recast lets a walkable top win over a blocker's top within a climb of it; blockers win here.
    for (const Blocker& blocker : geometry.blockers)
        if (blocker.outline.size() >= 9)
            rcMarkConvexPolyArea(context, blocker.outline.data(),
                                 static_cast<int>(blocker.outline.size() / 3), blocker.bottom - config.ch,
                                 blocker.top + settings.maxClimb + config.ch, RC_NULL_AREA, *build.compact);
    // Eroding after the blockers are marked keeps the agent's radius clear of them as well as of
    // walls and drops. The regions grow out of the distance field, so that is built in between.
    if (!rcErodeWalkableArea(context, config.walkableRadius, *build.compact) ||
        !rcBuildDistanceField(context, *build.compact) ||
        !rcBuildRegions(context, *build.compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        error = "the walkable regions could not be built";
        return nullptr;
    }
    build.contours = rcAllocContourSet();
    if (build.contours == nullptr || !rcBuildContours(context, *build.compact, config.maxSimplificationError,
                                                      config.maxEdgeLen, *build.contours)) {
        error = "the region outlines could not be built";
        return nullptr;
    }
    // The detail mesh adds surface heights to the flat polygons by sampling the compact height
    // field, which must therefore still be alive here.
    build.polys = rcAllocPolyMesh();
    build.detail = rcAllocPolyMeshDetail();
    if (build.polys == nullptr || build.detail == nullptr ||
        !rcBuildPolyMesh(context, *build.contours, config.maxVertsPerPoly, *build.polys) ||
        !rcBuildPolyMeshDetail(context, *build.polys, *build.compact, config.detailSampleDist,
                               config.detailSampleMaxError, *build.detail)) {
        error = "the polygons could not be built";
        return nullptr;
    }
    if (build.polys->npolys == 0) {
        error = "no walkable surface is large enough for the agent";
        return nullptr;
    }
    // Detour's vertex indices are 16 bits wide; testing here gives a clearer message than its own
    // refusal would.
    if (build.polys->nverts >= 0xffff) {
        error = "the mesh has too many vertices for one tile";
        return nullptr;
    }
    // Undoes the + 1 from TriangleArea and sets the flag bit that area masks are tested against.
    // Source area 3 arrives as 4 and leaves as area 3 with flags 8.
    for (int i = 0; i < build.polys->npolys; ++i) {
        const unsigned char area = build.polys->areas[i];
        build.polys->flags[i] =
            area == RC_NULL_AREA ? 0 : static_cast<unsigned short>(1u << ((area - 1) & 15));
        build.polys->areas[i] = area == RC_NULL_AREA ? 0 : static_cast<unsigned char>(area - 1);
    }

    // Recast's surface heights sit one cell above the geometry's tops; put them back on them.
    for (int i = 0; i < build.detail->nverts; ++i) build.detail->verts[i * 3 + 1] -= config.ch;

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    params.verts = build.polys->verts;
    params.vertCount = build.polys->nverts;
    params.polys = build.polys->polys;
    params.polyAreas = build.polys->areas;
    params.polyFlags = build.polys->flags;
    params.polyCount = build.polys->npolys;
    params.nvp = build.polys->nvp;
    params.detailMeshes = build.detail->meshes;
    params.detailVerts = build.detail->verts;
    params.detailVertsCount = build.detail->nverts;
    params.detailTris = build.detail->tris;
    params.detailTriCount = build.detail->ntris;
    // Detour takes these in metres, unlike the cell counts given to Recast.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, build.polys->bmin);
    rcVcopy(params.bmax, build.polys->bmax);
    // Polygon corners are stored as cell offsets from bmin, so lowering the bounds moves them down
    // by the same cell as the detail vertices above.
    params.bmin[1] -= config.ch;
    params.bmax[1] -= config.ch;
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "the navigation data could not be built";
        return nullptr;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA a mesh that was set up owns the data and frees it with itself; when
    // setup fails it is still ours to free.
    if (mesh == nullptr || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        error = "the navigation mesh could not be set up";
        return nullptr;
    }
    // The links that the flood follows are made when the tile is added, so this can only come
    // after init. The caller takes over the returned mesh.
    DropUnreachable(*mesh, settings);
    return mesh;
}

}  // namespace engine
