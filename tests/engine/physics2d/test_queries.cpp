// Queries: ray casts with layers, triggers and start-inside rules; overlap box, circle, point, collider.
#include <algorithm>

#include "tests/engine/physics2d/PhysicsTest.h"

namespace test_physics2d {
namespace {

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::ContactFilter2D;
using engine::SceneObject;
using engine::LayerMask;
using engine::Physics2D;
using engine::Body2D;
using engine::Vector2;

// The names keep the order of the results, so comparing them with a list checks order and
// duplicates as well as membership.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* c : colliders) names.push_back(c->sceneObject()->name);
    return names;
}

std::vector<std::string> Names(const std::vector<engine::RayHit2D>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->sceneObject()->name);
    return names;
}

// Five boxes of side 1 stand in a row along x at 0, 2, 4, 6 and 8, so a ray to the right from the
// origin meets near faces at 1.5, 3.5, 5.5 and 7.5. They differ in layer and trigger flag, so one
// ray can show what a query filters out.
class RayTest : public PhysicsTest {
  protected:
    RayTest() {
        StaticBox("start", {0.0f, 0.0f}, {1.0f, 1.0f});
        StaticBox("wall", {2.0f, 0.0f}, {1.0f, 1.0f});
        StaticBox("hidden", {4.0f, 0.0f}, {1.0f, 1.0f})->layer = LayerMask::NameToLayer("Ignore Rays");
        StaticBox("far", {6.0f, 0.0f}, {1.0f, 1.0f})->layer = 8;
        SceneObject* sensor = StaticBox("sensor", {8.0f, 0.0f}, {1.0f, 1.0f});
        sensor->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    }
};

TEST_F(RayTest, RayCastsFollowLayersTriggersAndTheStartRule) {
    struct Case {
        const char* name;
        Vector2 origin;
        float distance;
        std::int32_t mask;
        bool hitTriggers;
        bool startInColliders;
        std::vector<std::string> hits;
    };
    const float inf = engine::math::Infinity;
    // The origin lies inside "start", which is left out unless startInColliders is set. A range of
    // 5 reaches "hidden" at 3.5 but not "far" at 5.5, and a range of 3 stops after "wall". From x
    // = 2.2 the ray begins inside "wall" (1.5 to 2.5) and ends at 5.2, so "hidden" alone is left.
    const Case cases[] = {
        {"default layers skip Ignore Raycast",
         {0, 0},
         inf,
         Physics2D::kDefaultRayLayers,
         true,
         false,
         {"wall", "far", "sensor"}},
        {"all layers", {0, 0}, inf, Physics2D::kAllLayers, true, false, {"wall", "hidden", "far", "sensor"}},
        {"one layer", {0, 0}, inf, 1 << 8, true, false, {"far"}},
        {"Ignore Raycast asked for by name",
         {0, 0},
         inf,
         LayerMask::GetMask({"Ignore Rays"}),
         true,
         false,
         {"hidden"}},
        {"distance cuts", {0, 0}, 5.0f, Physics2D::kAllLayers, true, false, {"wall", "hidden"}},
        {"triggers excluded", {0, 0}, inf, Physics2D::kAllLayers, false, false, {"wall", "hidden", "far"}},
        {"start collider reported when asked",
         {0, 0},
         3.0f,
         Physics2D::kAllLayers,
         true,
         true,
         {"start", "wall"}},
        {"start inside the second", {2.2f, 0}, 3.0f, Physics2D::kAllLayers, true, false, {"hidden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings are static on Physics2D, so each case writes both before it casts;
        // otherwise it would run with what the case before it left.
        Physics2D::SetQueriesHitTriggers(c.hitTriggers);
        Physics2D::SetQueriesStartInColliders(c.startInColliders);
        const auto hits = Physics2D::RaycastAll(c.origin, Vector2::right, c.distance, c.mask);
        EXPECT_EQ(Names(hits), c.hits);
        // The single cast must agree with the first entry of the full list. The expected list of a
        // case may not be empty, since front() on an empty vector is undefined.
        const engine::RayHit2D first = Physics2D::Raycast(c.origin, Vector2::right, c.distance, c.mask);
        ASSERT_TRUE(first);
        EXPECT_EQ(first.collider->sceneObject()->name, c.hits.front());
    }
}

TEST_F(RayTest, AHitTellsWhereAndHowFar) {
    // The direction has length 3, yet the distance comes back as 1.5 world units, so the length of
    // the direction does not scale it. The fraction is distance over range: 1.5 / 10 = 0.15.
    const engine::RayHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {3.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit);
    // The ray starts inside "start", so the first hit is the wall's near face.
    EXPECT_EQ(hit.collider->sceneObject()->name, "wall");
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.15f, 1e-5f);
    EXPECT_EQ(hit.transform, hit.collider->transform());
    // The box tops are at y = 0.5, so a ray at y = 5 passes over the row. A zero direction gives
    // no hit, even from inside a box.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 5.0f}, Vector2::right));
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, Vector2::zero));
    // The segment to 1.6 crosses the wall's face at 1.5; the one to 1.4 ends short of it.
    const engine::RayHit2D line = Physics2D::Linecast({0.0f, 0.0f}, {1.6f, 0.0f});
    ASSERT_TRUE(line);
    EXPECT_EQ(line.collider->sceneObject()->name, "wall");
    EXPECT_FALSE(Physics2D::Linecast({0.0f, 0.0f}, {1.4f, 0.0f}));
}

TEST_F(PhysicsTest, AGroundProbeFindsTheFloorOnlyUnderItsWidth) {
    // A 1x1 box (x from 0 to 1) resting on a floor strip that starts at x = 0.8.
    StaticBox("floor", {1.4f, -0.5f}, {1.2f, 1.0f});
    Body2D* box = BodyBox("box", {0.5f, 0.5f}, {1.0f, 1.0f});
    // The box's centre, x = 0.5, is not above the floor, which starts at 0.8. Free to turn, it
    // would tip off the edge before the probe is made.
    box->SetConstraints(engine::BodyLocks2D::FreezeRotation |
                        engine::BodyLocks2D::FreezePositionX);
    Frames(30);
    const float feet = box->GetComponent<BoxCollider2D>()->bounds().min().y;
    struct Case {
        float ratio;
        bool grounded;
    };
    // A width of 1 covers x from 0 to 1 and reaches the floor at 0.8; a width of 0.5 covers 0.25
    // to 0.75 and misses it.
    for (const Case c : {Case{1.0f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.ratio);
        // The probe also touches the box's own skin; the caller drops its own colliders.
        const auto names = Names(Physics2D::OverlapBoxAll({0.5f, feet - 0.05f}, {c.ratio, 0.1f}, 0.0f));
        EXPECT_EQ(std::find(names.begin(), names.end(), "floor") != names.end(), c.grounded)
            << testing::PrintToString(names);
    }
}

TEST_F(PhysicsTest, OverlapQueriesReportByCreationOrder) {
    StaticBox("a", {0.0f, 0.0f}, {1.0f, 1.0f});
    StaticBox("b", {1.0f, 0.0f}, {1.0f, 1.0f});
    SceneObject* trigger = StaticBox("t", {0.5f, 0.0f}, {0.2f, 0.2f});
    trigger->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    // The probe spans 0.25 to 0.75 and touches the three boxes. "t" shares the probe's centre but
    // comes last because it was created last; distance plays no part in the order.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0.5f, 0.0f}, {0.5f, 0.5f}, 0.0f)),
              (std::vector<std::string>{"a", "b", "t"}));
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0.5f, 2.0f}, {0.5f, 0.5f}, 45.0f)), std::vector<std::string>{});
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({-0.6f, 0.0f}, 0.2f)), std::vector<std::string>{"a"});
    EXPECT_EQ(Physics2D::OverlapCircle({5.0f, 0.0f}, 1.0f), nullptr);
    // The point lies on the edge shared by "a" and "b" and inside "t"; the single result is the
    // one created first.
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.0f})->sceneObject()->name, "a");
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0.5f, 0.0f}, {0.5f, 0.5f}, 0.0f)),
              (std::vector<std::string>{"a", "b"}));
}

TEST_F(PhysicsTest, OverlapColliderCountsRestingNeighboursAndDropsTriggersByDefault) {
    StaticBox("ground", {0.0f, 0.0f}, {10.0f, 1.0f});
    Body2D* box = BodyBox("box", {0.0f, 1.0f}, {1.0f, 1.0f});
    Body2D* neighbour = BodyBox("neighbour", {1.0f, 1.0f}, {1.0f, 1.0f});
    SceneObject* zone = StaticBox("zone", {0.0f, 1.0f}, {0.5f, 0.5f});
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    StaticBox("away", {5.0f, 5.0f}, {1.0f, 1.0f});
    Frames(60);
    std::vector<Collider2D*> results;
    auto* collider = box->GetComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapCollider(collider, ContactFilter2D{}, results), 2);
    EXPECT_EQ(Names(results), (std::vector<std::string>{"ground", "neighbour"}));
    // The same vector is passed again and holds exactly three names afterwards, so a query
    // replaces old results and does not append to them.
    Physics2D::OverlapCollider(collider, ContactFilter2D::NoFilter(), results);
    EXPECT_EQ(Names(results), (std::vector<std::string>{"ground", "neighbour", "zone"}));
    neighbour->sceneObject()->layer = 8;
    Physics2D::OverlapCollider(collider, ContactFilter2D{}.SetLayerMask(1 << 8), results);
    EXPECT_EQ(Names(results), std::vector<std::string>{"neighbour"});
}

}  // namespace
}  // namespace test_physics2d
