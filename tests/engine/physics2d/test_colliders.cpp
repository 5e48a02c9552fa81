// Colliders: attachment to bodies, following transforms, parents and scale, run-time shape changes.
#include "tests/engine/physics2d/PhysicsTest.h"

namespace test_physics2d {
namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::SceneObject;
using engine::Physics2D;
using engine::Body2D;
using engine::BodyType2D;
using engine::Vector2;
using engine::Vector3;

// Compares x and y only; the depth of the bounds is left unchecked.
void ExpectBounds(const engine::Bounds& b, Vector2 min, Vector2 max) {
    EXPECT_NEAR(b.min().x, min.x, 1e-4f);
    EXPECT_NEAR(b.min().y, min.y, 1e-4f);
    EXPECT_NEAR(b.max().x, max.x, 1e-4f);
    EXPECT_NEAR(b.max().y, max.y, 1e-4f);
}

TEST_F(PhysicsTest, AColliderBelongsToTheNearestBodyOnItsObjectOrAParent) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", root->transform());
    auto* collider = child->AddComponent<BoxCollider2D>();
    EXPECT_EQ(collider->attachedBody(), nullptr);
    // The body arrives after the collider and on the parent, so attachment has to be worked out
    // again when bodies are added, not just when the collider is.
    auto* body = root->AddComponent<Body2D>();
    EXPECT_EQ(collider->attachedBody(), body);
    auto* own = child->AddComponent<Body2D>();
    EXPECT_EQ(collider->attachedBody(), own);
    // A disabled body no longer counts, so the search goes on up to the parent's body.
    own->SetEnabled(false);
    EXPECT_EQ(collider->attachedBody(), body);
    // Once detached, the child has only its own disabled body, so nothing is left to attach to.
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(collider->attachedBody(), nullptr);
}

TEST_F(PhysicsTest, ChildCollidersFollowAMovedParent) {
    struct Case {
        const char* name;
        bool kinematicParent;
    };
    // With a kinematic body the collider belongs to the parent's body; without one it is a fixed
    // collider that must still follow its parent's transform.
    for (const Case c : {Case{"kinematic parent", true}, Case{"parent without a body", false}}) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = SceneObject::Create("pair");
        if (c.kinematicParent) parent->AddComponent<Body2D>()->SetBodyType(BodyType2D::Kinematic);
        SceneObject* child = SceneObject::Create("pipe", parent->transform());
        child->transform()->SetLocalPosition(Vector3(1.0f, 0.0f, 0.0f));
        auto* collider = child->AddComponent<BoxCollider2D>();
        // Lets physics settle the collider at its old place first, so that the move below is a
        // change to something already simulated.
        Frames(2);
        parent->transform()->SetPosition(Vector3(5.0f, 2.0f, 0.0f));
        // Parent (5, 2) plus local (1, 0) puts the centre at (6, 2), and a unit box reaches 0.5 to
        // each side. No step has run since the move.
        ExpectBounds(collider->bounds(), {5.5f, 1.5f}, {6.5f, 2.5f});
        EXPECT_EQ(Physics2D::OverlapPoint({6.0f, 2.0f}), collider);
        // The old place must be empty too, or a stale shape was left behind.
        EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), nullptr);
        // Stepping again must not undo the move by writing an older pose back.
        Frames(2);
        ExpectBounds(collider->bounds(), {5.5f, 1.5f}, {6.5f, 2.5f});
        // The next case builds its pair in the same spot, and its queries must find its own
        // collider.
        engine::DestroyImmediate(parent);
    }
}

TEST_F(PhysicsTest, AChildColliderRidesAKinematicParentMovingByVelocity) {
    Body2D* parent = BodyBox("carrier", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyType2D::Kinematic);
    SceneObject* child = SceneObject::Create("container", parent->transform());
    child->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    auto* strip = child->AddComponent<BoxCollider2D>(Vector2(1.0f, 0.1f));
    parent->SetVelocity({1.0f, 0.0f});
    const std::int64_t steps = Frames(30);
    const float x = 0.02f * static_cast<float>(steps);
    EXPECT_NEAR(child->transform()->position().x, x, 1e-4f);
    // The strip is centred one unit above the carrier and is 0.1 high, hence 0.95 to 1.05. After
    // 25 steps x is 0.5 and the strip spans 0 to 1.
    ExpectBounds(strip->bounds(), {x - 0.5f, 0.95f}, {x + 0.5f, 1.05f});
}

TEST_F(PhysicsTest, ABodyUnderAMovedParentFollowsItKeepingItsVelocity) {
    Physics2D::SetGravity(Vector2::zero);
    SceneObject* platform = StaticBox("platform", {0.0f, 0.0f}, {4.0f, 0.5f});
    // The rider's lower edge is at 1.5 and the platform's top at 0.25, so no contact can disturb
    // the velocity being checked.
    Body2D* rider = BodyBox("rider", {0.0f, 2.0f}, {1.0f, 1.0f});
    rider->transform()->SetParent(platform->transform());
    rider->SetVelocity({0.0f, 1.0f});
    Frames(3);
    // Taken just before the move, so the check measures the parent's shift of 3 alone.
    const Vector3 before = rider->transform()->position();
    platform->transform()->SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_NEAR(rider->position().x, before.x + 3.0f, 1e-4f);
    EXPECT_NEAR(rider->velocity().y, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, OffsetSizeAndRadiusChangesTakeEffectAtOnce) {
    SceneObject* ground = StaticBox("ground", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* box = ground->GetComponent<BoxCollider2D>();
    box->SetSize({4.0f, 2.0f});
    // Half of 4 by 2 around the origin gives -2 to 2 and -1 to 1; the offset (1, 0.5) then shifts
    // those limits to -1 to 3 and -0.5 to 1.5.
    ExpectBounds(box->bounds(), {-2.0f, -1.0f}, {2.0f, 1.0f});
    box->SetOffset({1.0f, 0.5f});
    ExpectBounds(box->bounds(), {-1.0f, -0.5f}, {3.0f, 1.5f});
    // The point is inside only if queries see both the new size and the new offset.
    EXPECT_TRUE(Physics2D::OverlapPoint({2.9f, 1.4f}));

    auto* circle = SceneObject::Create("ball")->AddComponent<CircleCollider2D>(0.5f);
    circle->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    circle->SetRadius(2.0f);
    circle->SetOffset({0.0f, 1.0f});
    // Centre (10, 0) plus offset (0, 1) with radius 2 spans 8 to 12 and -1 to 3.
    ExpectBounds(circle->bounds(), {8.0f, -1.0f}, {12.0f, 3.0f});
}

TEST_F(PhysicsTest, ABodyRestsOnAGroundThatGrewUnderIt) {
    SceneObject* ground = StaticBox("ground", {0.0f, 0.0f}, {10.0f, 1.0f});
    Body2D* body = BodyBox("box", {0.0f, 1.0f}, {1.0f, 1.0f});
    Frames(60);
    // Ground top 0.5 plus the box's half height 0.5 gives 1. The tolerance leaves room for the
    // small overlap Box2D allows in a resting contact.
    ASSERT_NEAR(body->transform()->position().y, 1.0f, 0.03f);
    // The ground's top jumps to 1.5, one unit above the lower edge of the resting box. The box may
    // be asleep by now, and it still has to be pushed out to y = 2.
    ground->GetComponent<BoxCollider2D>()->SetSize({10.0f, 3.0f});
    Frames(60);
    EXPECT_NEAR(body->transform()->position().y, 2.0f, 0.03f);
}

TEST_F(PhysicsTest, CollidersFollowScaleAndIgnoreDepthScale) {
    SceneObject* column = StaticBox("column", {0.0f, 0.0f}, {1.0f, 1.0f});
    // A z scale of 0 flattens only the depth, so the shape still has area and must stay 3 by 2.
    column->transform()->SetLocalScale(Vector3(3.0f, 2.0f, 0.0f));
    auto* box = column->GetComponent<BoxCollider2D>();
    ExpectBounds(box->bounds(), {-1.5f, -1.0f}, {1.5f, 1.0f});
    SceneObject* parent = SceneObject::Create("parent");
    column->transform()->SetParent(parent->transform());
    // Scales multiply down the hierarchy: 2 * 3 makes the box 6 wide, while its height stays at 2.
    parent->transform()->SetLocalScale(Vector3(2.0f, 1.0f, 1.0f));
    ExpectBounds(box->bounds(), {-3.0f, -1.0f}, {3.0f, 1.0f});
}

TEST_F(PhysicsTest, ACollapsedShapeIsLoggedOnceAndTakesNoPart) {
    engine::LogCapture log;
    SceneObject* flat = StaticBox("flat", {0.0f, 0.0f}, {1.0f, 1.0f});
    flat->transform()->SetLocalScale(Vector3(0.0f, 1.0f, 1.0f));
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    // Still no width, but a different scale, so the shape is looked at again; the message must not
    // be repeated for it.
    flat->transform()->SetLocalScale(Vector3(0.0f, 2.0f, 1.0f));
    Frames(2);
    EXPECT_EQ(
        log.Count("BoxCollider2D on 'flat' encloses no area; it takes no part in physics until its shape or "
                  "scale changes."),
        1);
    // Restoring the scale must bring the collider back without adding it anew.
    flat->transform()->SetLocalScale(Vector3::one);
    EXPECT_NE(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
}

TEST_F(PhysicsTest, PolygonAndEdgeCollidersKeepTheirOutline) {
    // An L shape: the notch at the top right is outside.
    auto* polygon = SceneObject::Create("ell")->AddComponent<engine::PolygonCollider2D>(
        std::vector<Vector2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), polygon);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), polygon);
    // This point is within the bounds of the shape but in the notch, so a test against the box
    // alone would wrongly find it.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
    ExpectBounds(polygon->bounds(), {0.0f, 0.0f}, {2.0f, 2.0f});

    auto* edge = SceneObject::Create("floor")->AddComponent<engine::EdgeCollider2D>(
        std::vector<Vector2>{{-5, -3}, {5, -3}});
    Body2D* ball = SceneObject::Create("ball")->AddComponent<Body2D>();
    // Starts at x = -3, clear of the L shape that spans 0 to 2, so only the edge can catch the
    // ball.
    ball->transform()->SetPosition(Vector3(-3.0f, 0.0f, 0.0f));
    ball->sceneObject()->AddComponent<CircleCollider2D>(0.5f);
    Frames(120);
    // The edge lies at y = -3 and the radius is 0.5. A line without area still has to stop a body.
    EXPECT_NEAR(ball->transform()->position().y, -2.5f, 0.03f);
    // The same ray direction is tried twice: above the ball it must report the ball, the nearer
    // hit, and at x = 3 nothing stands between it and the edge.
    EXPECT_EQ(Physics2D::Raycast({-3.0f, 0.0f}, Vector2::down).collider,
              ball->GetComponent<CircleCollider2D>());
    EXPECT_EQ(Physics2D::Raycast({3.0f, 0.0f}, Vector2::down).collider, edge);
}

}  // namespace
}  // namespace test_physics2d
