// The bake and the static queries: paths around boxes, box tops, area masks, sampling, bad input.
#include "tests/engine/nav/NavTest.h"

namespace test_nav {
namespace {

using engine::NavHit;
using engine::NavMesh;
using engine::NavPath;
using engine::NavPathStatus;
using engine::NavSource;
using engine::Vector3;

// Bakes small sets of geometry and asks the mesh for paths and nearest points, with no agent and
// no frame run, comparing the answers with coordinates worked out from the boxes. Queries need a
// successful bake before them, and a later bake replaces the earlier mesh. ExpectAround takes the
// corners in pairs and requires that no straight piece passes over a box's ground rectangle,
// whatever its height. It wants three corners at least, since two would be the blocked straight
// line. Its ASSERT leaves only the helper, so the calling test goes on.
void ExpectAround(const NavPath& path, const std::vector<Footprint>& boxes) {
    ASSERT_GE(path.corners.size(), 3u);
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        for (const Footprint& box : boxes)
            EXPECT_FALSE(Crosses(path.corners[i - 1], path.corners[i], box))
                << "segment " << i << " crosses the box at " << box.center.x << ", " << box.center.z;
}

TEST_F(NavTest, PathGoesAroundBoxesAndCrossesNone) {
    const std::vector<Footprint> boxes = Wall();
    ASSERT_TRUE(NavMesh::Bake(Yard(boxes)));
    NavPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}, NavMesh::kAllAreas, path));
    // A true result is not enough, as CalculatePath also returns true for a partial path.
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    ExpectAround(path, boxes);
    // The ends may be shifted onto the mesh, so they are compared with a 0.3 m allowance.
    EXPECT_LT(Vector3::Distance(path.corners.front(), {-8.0f, 0.0f, 0.0f}), 0.3f);
    EXPECT_LT(Vector3::Distance(path.corners.back(), {8.0f, 0.0f, 0.0f}), 0.3f);
    // Around the end of the 12 m wall, keeping the agent's radius from it.
    EXPECT_GT(path.length(), 2.0f * std::sqrt(8.0f * 8.0f + 6.5f * 6.5f) - 0.5f);
}

TEST_F(NavTest, PathAroundTurnedBoxOnMeshFloor) {
    // The floor as a triangle mesh (wound either way) and a wall turned 30 degrees by its matrix.
    std::vector<NavSource> sources = {Quad(-15.0f, -15.0f, 0.0f, 15.0f, 0.0f, 0),
                                      Quad(15.0f, -15.0f, 0.0f, 15.0f, 0.0f, 0)};
    // Raised by 1 m so that the 2 m box, centred on its own origin, stands on the floor. The same
    // matrix later gives the points to test along the wall.
    const engine::Matrix4x4 turned =
        engine::Matrix4x4::TRS({0.0f, 1.0f, 0.0f}, engine::Quaternion::Euler(0, 30, 0), Vector3::one);
    sources.push_back(NavSource::Box(turned, Vector3::zero, {1.0f, 2.0f, 14.0f}));
    ASSERT_TRUE(NavMesh::Bake(sources));
    NavPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // The turned wall, sampled along its length: no path segment passes within its half width.
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        for (float along = -7.0f; along <= 7.0f; along += 0.5f) {
            // Crosses knows only rectangles along the axes, so the turned wall is stood in for by
            // 29 squares of 0.6 m. Their centres are 0.5 m apart, so neighbours overlap and no
            // segment slips between them.
            const Vector3 p = turned.MultiplyPoint3x4({0.0f, 0.0f, along});
            EXPECT_FALSE(Crosses(path.corners[i - 1], path.corners[i], {p, {0.6f, 2.0f, 0.6f}}));
        }
}

TEST_F(NavTest, BoxTopsOutOfReachAreNotIslands) {
    // A low step is climbed and its top kept; a tall crate's top is dropped unless asked for.
    const Footprint step = {{-6.0f, 0.0f, 6.0f}, {4.0f, 0.3f, 4.0f}};
    const Footprint crate = {{6.0f, 0.0f, 6.0f}, {4.0f, 2.0f, 4.0f}};
    ASSERT_TRUE(NavMesh::Bake(Yard({step, crate})));
    NavHit hit;
    // The ground lies 0.3 m below this point, beyond the 0.2 m search, so a hit can only be the
    // step's top.
    EXPECT_TRUE(NavMesh::SamplePosition({-6.0f, 0.3f, 6.0f}, hit, 0.2f));
    EXPECT_NEAR(hit.position.y, 0.3f, 0.15f);
    // From the middle of the crate's top the ground is 2 m down, so with a 0.5 m search only the
    // top itself could answer.
    EXPECT_FALSE(NavMesh::SamplePosition({6.0f, 2.0f, 6.0f}, hit, 0.5f));
    // Sampled from above the crate, the nearest kept point is on the ground beside it.
    ASSERT_TRUE(NavMesh::SamplePosition({6.0f, 2.5f, 6.0f}, hit, 5.0f));
    EXPECT_LT(hit.position.y, 0.2f);
    NavPath path;
    // Shows that the step is joined to the ground, not merely kept.
    EXPECT_TRUE(NavMesh::CalculatePath({-8.0f, 0.0f, -8.0f}, {-6.0f, 0.3f, 6.0f}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);

    engine::NavBakeSettings settings;
    // One point on the ground and one on the crate's top: surfaces reachable from either are kept,
    // so the top stays although nothing leads up to it.
    settings.reachableFrom = {{0.0f, 0.0f, -8.0f}, {6.0f, 2.0f, 6.0f}};
    ASSERT_TRUE(NavMesh::Bake(Yard({step, crate}), settings));
    EXPECT_TRUE(NavMesh::SamplePosition({6.0f, 2.0f, 6.0f}, hit, 0.5f));
    EXPECT_TRUE(NavMesh::CalculatePath({-8.0f, 0.0f, -8.0f}, {6.0f, 2.0f, 6.0f}, NavMesh::kAllAreas, path));
    // The top is now on the mesh but still cut off from the ground, so the path only gets part of
    // the way.
    EXPECT_EQ(path.status, NavPathStatus::Partial);
}

TEST_F(NavTest, AreaMasksLimitPathsAndSamples) {
    // A strip of area 2 across the whole floor at x in [-1, 1]; an obstacle source that is never walked.
    std::vector<NavSource> sources = {
        Floor(), Quad(-1.0f, -15.0f, 1.0f, 15.0f, 0.05f, 2),
        BoxOn({{-6.0f, 0.0f, -6.0f}, {3.0f, 0.3f, 3.0f}}, NavSource::kNotWalkable)};
    ASSERT_TRUE(NavMesh::Bake(sources));
    NavHit hit;
    // The strip lies 0.05 m above the floor and takes its place there, so the hit reports area 2.
    ASSERT_TRUE(NavMesh::SamplePosition({0.0f, 0.0f, 3.0f}, hit, 0.5f));
    EXPECT_EQ(hit.area, 2);
    ASSERT_TRUE(NavMesh::SamplePosition({5.0f, 0.0f, 3.0f}, hit, 0.5f));
    EXPECT_EQ(hit.area, 0);
    // The top is at 0.3 m and the search reaches 0.2 m, so the floor's height is out of range and
    // only the top could be hit.
    EXPECT_FALSE(NavMesh::SamplePosition({-6.0f, 0.3f, -6.0f}, hit, 0.2f)) << "a not-walkable top";

    const std::int32_t groundOnly = 1 << 0;
    const std::int32_t stripOnly = 1 << 2;
    // From x = 4 the strip's edge at x = 1 is 3 m away: a 2 m search misses it and the 4 m search
    // below finds it, passing over nearer ground that the mask leaves out.
    EXPECT_FALSE(NavMesh::SamplePosition({4.0f, 0.0f, 3.0f}, hit, 2.0f, stripOnly));
    ASSERT_TRUE(NavMesh::SamplePosition({4.0f, 0.0f, 3.0f}, hit, 4.0f, stripOnly));
    EXPECT_EQ(hit.area, 2);
    EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, {4.0f, 0.0f, 3.0f}), 1e-4f);
    EXPECT_LE(hit.position.x, 1.05f);
    EXPECT_FALSE(NavMesh::SamplePosition({0.0f, 0.0f, 3.0f}, hit, 0.5f, 0)) << "an empty mask";

    NavPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // The same ends as above, but without the strip the floor falls into two halves, so the call
    // still succeeds with a path that stops short.
    ASSERT_TRUE(NavMesh::CalculatePath({-8.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}, groundOnly, path));
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    EXPECT_LT(path.corners.back().x, -0.5f) << "the partial path ends before the strip";
}

TEST_F(NavTest, BadInputGivesClearErrorsAndNoMesh) {
    engine::LogCapture log;
    NavHit hit;
    NavPath path;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3::zero, hit, 10.0f)) << "no mesh yet";
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3::zero, Vector3::one, NavMesh::kAllAreas, path));
    // On failure the path is marked Invalid, so a caller that reads only the status is told as
    // well.
    EXPECT_EQ(path.status, NavPathStatus::Invalid);

    struct Case {
        const char* name;
        std::vector<NavSource> sources;
        engine::NavBakeSettings settings;
        const char* error;
    };
    engine::NavBakeSettings zeroCells;
    zeroCells.cellSize = 0.0f;
    NavSource broken = Floor();
    // One such entry in the matrix is enough to spoil the vertices it transforms, though the box's
    // own sizes are fine.
    broken.matrix(0, 3) = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {"nothing", {}, {}, "there is no geometry to walk on"},
        {"only walls",
         {NavSource::Box(engine::Matrix4x4::identity, Vector3::zero, {30.0f, 1.0f, 30.0f},
                         NavSource::kNotWalkable)},
         {},
         "no walkable surface is large enough for the agent"},
        {"a crack",
         {Quad(0.0f, 0.0f, 0.5f, 0.5f, 0.0f, 0)},
         {},
         "no walkable surface is large enough for the agent"},
        {"zero cells", {Floor()}, zeroCells, "the cell sizes and the agent's height must be above zero"},
        {"not a number", {broken}, {}, "a source has a vertex that is not a finite number"},
    };
    for (const Case& c : cases) {
        // Each case starts with a good mesh, so isBaked turning false shows that a failed bake
        // drops the old mesh instead of leaving it in use.
        ASSERT_TRUE(NavMesh::Bake({Floor()}));
        // Several cases expect the same message, so an earlier one must not be left to match.
        log.Clear();
        EXPECT_FALSE(NavMesh::Bake(c.sources, c.settings)) << c.name;
        EXPECT_FALSE(NavMesh::isBaked()) << c.name;
        EXPECT_TRUE(log.Contains(std::string("Navigation mesh: the bake made no mesh: ") + c.error + "."))
            << c.name;
    }
    // The last failed bake left nothing to search, so even a 10 m reach at the middle of the floor
    // finds no point.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3::zero, hit, 10.0f));
    EXPECT_FALSE(NavMesh::SamplePosition({0.0f, std::nanf(""), 0.0f}, hit, 10.0f));
}

}  // namespace
}  // namespace test_nav
