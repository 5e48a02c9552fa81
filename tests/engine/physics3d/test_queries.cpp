/*
 * Checks which colliders rays, sphere sweeps and overlap tests report, in what order and with
 * which hit data. RowTest lays out a fixed row of targets along +z, and its tests query from
 * points whose distances to those targets are known. The tests on the plain fixture build their
 * own objects to cover a body with several colliders, a one-sided mesh and the winding of
 * generated triangles. Many expected strings and distances depend on the row, so moving one target
 * can break several tests.
 */
#include "tests/engine/physics3d/Physics3DTest.h"

namespace test_physics3d {
namespace {

using engine::Physics3D;
using engine::RayHit;
using engine::TriggerQuery;
using engine::Vector3;

constexpr int kPropsLayer = 8;
constexpr int kIgnoreRaysLayer = 2;

// A row of targets along +z at y = 1: a box, a box on the props layer, a trigger sphere, a box on
// "Ignore Rays", a wall.
class RowTest : public Physics3DTest {
  protected:
    // The boxes span y 0.5 to 1.5 and the ground ends at y = 0, so a level ray at y = 1 passes
    // over the ground and meets the targets in z order.
    RowTest() {
        StaticBox("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(40.0f, 1.0f, 40.0f));
        StaticBox("a", Vector3(0.0f, 1.0f, 0.0f), Vector3::one);
        StaticBox("b", Vector3(0.0f, 1.0f, 3.0f), Vector3::one)->layer = kPropsLayer;
        engine::SceneObject* volume = engine::SceneObject::Create("volume");
        volume->transform()->SetPosition(Vector3(0.0f, 1.0f, 6.0f));
        volume->AddComponent<engine::SphereCollider>(0.5f)->SetIsTrigger(true);
        StaticBox("hidden", Vector3(0.0f, 1.0f, 9.0f), Vector3::one)->layer = kIgnoreRaysLayer;
        StaticBox("wall", Vector3(0.0f, 1.0f, 12.0f), Vector3::one);
    }

    // Keeps the order of the hits, so comparing the string also checks that they run from near to
    // far.
    static std::string Names(const std::vector<RayHit>& hits) {
        std::string out;
        for (const RayHit& hit : hits) out += (out.empty() ? "" : " ") + hit.collider->sceneObject()->name;
        return out;
    }
};

TEST_F(RowTest, RaysByMaskTriggersAndStart) {
    struct Case {
        const char* what;
        Vector3 origin;
        std::int32_t mask;
        TriggerQuery triggers;
        const char* expected;
    };
    // A collider that contains the start point isn't reported: z = 0 lies inside a, which fills
    // -0.5 to 0.5, and z = 6 is the centre of the trigger, left out even under TriggerQuery::Hit.
    const Case cases[] = {
        {"default layers skip Ignore Rays",
         {0, 1, -5},
         Physics3D::kDefaultRayLayers,
         TriggerQuery::Setting,
         "a b volume wall"},
        {"every layer", {0, 1, -5}, Physics3D::kAllLayers, TriggerQuery::Setting, "a b volume hidden wall"},
        {"triggers skipped", {0, 1, -5}, Physics3D::kDefaultRayLayers, TriggerQuery::Skip, "a b wall"},
        {"one layer", {0, 1, -5}, 1 << kPropsLayer, TriggerQuery::Setting, "b"},
        {"no layer", {0, 1, -5}, 0, TriggerQuery::Setting, ""},
        {"from inside a", {0, 1, 0}, Physics3D::kDefaultRayLayers, TriggerQuery::Setting, "b volume wall"},
        {"from inside the trigger", {0, 1, 6}, Physics3D::kDefaultRayLayers, TriggerQuery::Hit, "wall"},
    };
    for (const Case& c : cases) {
        const auto hits = Physics3D::RaycastAll(c.origin, Vector3::forward, 100.0f, c.mask, c.triggers);
        EXPECT_EQ(Names(hits), c.expected) << c.what;
        const RayHit first = Physics3D::Raycast(c.origin, Vector3::forward, 100.0f, c.mask, c.triggers);
        EXPECT_EQ(static_cast<bool>(first), !hits.empty()) << c.what;
        if (first) {
            EXPECT_EQ(first.collider, hits.front().collider) << c.what;
        }
    }
    Physics3D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics3D::RaycastAll(Vector3(0, 1, -5), Vector3::forward)), "a b wall");
    EXPECT_EQ(Names(Physics3D::RaycastAll(Vector3(0, 1, -5), Vector3::forward, 100.0f,
                                          Physics3D::kDefaultRayLayers, TriggerQuery::Hit)),
              "a b volume wall");
}

TEST_F(RowTest, HitsCarryPointNormalAndDistance) {
    // The direction has length 2, yet the distance stays 4.5 world units, from -5 to the face at
    // -0.5: the length of the direction doesn't scale it.
    const RayHit hit = Physics3D::Raycast(Vector3(0, 1, -5), Vector3(0, 0, 2));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_EQ(hit.point, Vector3(0.0f, 1.0f, -0.5f));
    EXPECT_EQ(hit.normal, Vector3(0.0f, 0.0f, -1.0f));
    // A static box has no Body3D, so the hit names the collider's own transform and no body.
    EXPECT_EQ(hit.transform, hit.collider->transform());
    EXPECT_EQ(hit.body, nullptr);
    // Too short, a zero direction, a negative length: nothing.
    EXPECT_FALSE(Physics3D::Raycast(Vector3(0, 1, -5), Vector3::forward, 4.0f));
    EXPECT_FALSE(Physics3D::Raycast(Vector3(0, 1, -5), Vector3::zero));
    EXPECT_FALSE(Physics3D::Raycast(Vector3(0, 1, -5), Vector3::forward, -1.0f));
    // A line cast stops at its end; the ground is hit from above with an upward normal.
    EXPECT_FALSE(Physics3D::Linecast(Vector3(0, 1, -5), Vector3(0, 1, -1)));
    const RayHit down = Physics3D::Linecast(Vector3(5, 3, 5), Vector3(5, -3, 5));
    ASSERT_TRUE(down);
    EXPECT_EQ(down.collider->sceneObject()->name, "ground");
    EXPECT_EQ(down.normal, Vector3::up);
    EXPECT_NEAR(down.distance, 3.0f, 1e-3f);
}

TEST_F(RowTest, SphereCastsAndOverlaps) {
    const RayHit swept = Physics3D::SphereCast(Vector3(0.0f, 1.0f, -5.0f), 0.25f, Vector3::forward);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept.collider->sceneObject()->name, "a");
    // The distance is how far the centre travels: 4.5 to the face less the radius 0.25.
    EXPECT_NEAR(swept.distance, 4.25f, 2e-3f);
    // A sweep that starts touching the ground does not report it.
    const RayHit grazing = Physics3D::SphereCast(Vector3(5.0f, 0.2f, -5.0f), 0.25f, Vector3::forward, 20.0f);
    // Its lowest point is 0.2 - 0.25 = -0.05, just inside the ground, and x = 5 keeps the path
    // clear of the row.
    EXPECT_FALSE(grazing) << (grazing ? grazing.collider->sceneObject()->name : "");

    const auto around = [](Vector3 c, float r, std::int32_t mask, TriggerQuery t) {
        std::string out;
        for (engine::Collider* collider : Physics3D::OverlapSphere(c, r, mask, t))
            out += (out.empty() ? "" : " ") + collider->sceneObject()->name;
        return out;
    };
    EXPECT_EQ(around(Vector3(0, 1, 0), 0.6f, Physics3D::kAllLayers, TriggerQuery::Setting), "a");
    // The face of b at z = 3.5 is 1.0 away. The trigger's centre is about 1.58 away, inside 1.2 +
    // 0.5 = 1.7. The ground, 1.5 below, is out of reach.
    EXPECT_EQ(around(Vector3(0, 1.5f, 4.5f), 1.2f, Physics3D::kAllLayers, TriggerQuery::Setting), "b volume");
    EXPECT_EQ(around(Vector3(0, 1.5f, 4.5f), 1.2f, Physics3D::kAllLayers, TriggerQuery::Skip), "b");
    EXPECT_EQ(around(Vector3(0, 1.5f, 4.5f), 1.2f, 1 << kPropsLayer, TriggerQuery::Setting), "b");
    // Both faces, at z = 0.5 and 2.5, and the ground are 1.0 away, just beyond 0.9.
    EXPECT_EQ(around(Vector3(0, 1, 1.5f), 0.9f, Physics3D::kAllLayers, TriggerQuery::Setting), "");
    // As a full size, 2.2 spans z 0.4 to 2.6 and so dips 0.1 into a and b, while the bottom at 0.5
    // clears the ground.
    const auto boxed = Physics3D::OverlapBox(Vector3(0, 1, 1.5f), Vector3(1, 1, 2.2f));
    ASSERT_EQ(boxed.size(), 2u);
    EXPECT_EQ(boxed[0]->sceneObject()->name, "a");
}

TEST_F(Physics3DTest, BodyPartsAreReportedOneByOne) {
    // One body, two colliders: a child box and a sphere on the root.
    engine::SceneObject* root = engine::SceneObject::Create("root");
    root->AddComponent<engine::SphereCollider>(0.5f);
    engine::SceneObject* arm = engine::SceneObject::Create("arm", root->transform());
    arm->transform()->SetLocalPosition(Vector3(2.0f, 0.0f, 0.0f));
    arm->AddComponent<engine::BoxCollider>();
    auto* body = root->AddComponent<engine::Body3D>();
    body->SetUseGravity(false);
    const RayHit hitArm = Physics3D::Raycast(Vector3(2.0f, 0.0f, -5.0f), Vector3::forward);
    ASSERT_TRUE(hitArm);
    // The collider is the part that was struck, while body and transform belong to the root that
    // carries the Body3D.
    EXPECT_EQ(hitArm.collider->sceneObject(), arm);
    EXPECT_EQ(hitArm.body, body);
    EXPECT_EQ(hitArm.transform, root->transform());
    // Two entries for one body: overlaps list colliders, not bodies.
    EXPECT_EQ(Physics3D::OverlapSphere(Vector3(1.0f, 0.0f, 0.0f), 1.6f).size(), 2u);
    // A ray from inside the root sphere still hits the arm.
    const RayHit fromInside = Physics3D::Raycast(Vector3::zero, Vector3::right);
    ASSERT_TRUE(fromInside);
    EXPECT_EQ(fromInside.collider->sceneObject(), arm);
    EXPECT_NEAR(fromInside.distance, 1.5f, 1e-3f);
}

TEST_F(Physics3DTest, TriangleMeshesAreHitFromTheFrontOnly) {
    engine::SceneObject* go = engine::SceneObject::Create("quad");
    go->transform()->SetPosition(Vector3(0.0f, 0.0f, 5.0f));
    auto* mesh = go->AddComponent<engine::MeshCollider>();
    // Front towards -z: (b - a) x (c - a) points at the caster.
    mesh->SetMesh({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, {0, 1, 2, 0, 2, 3});
    std::vector<Vector3> v;
    std::vector<int> t;
    mesh->AppendTriangles(v, t);
    ASSERT_EQ(t.size(), 6u);
    // For this quad (0, 2, 0) x (2, 2, 0) has z = 0 * 2 - 2 * 2 = -4, so the front faces a ray
    // running along +z.
    EXPECT_LT(Vector3::Cross(v[1] - v[0], v[2] - v[0]).z, 0.0f);

    const RayHit front = Physics3D::Raycast(Vector3::zero, Vector3::forward);
    ASSERT_TRUE(front);
    EXPECT_NEAR(front.distance, 5.0f, 1e-3f);
    EXPECT_EQ(front.normal, Vector3::back);
    EXPECT_FALSE(Physics3D::Raycast(Vector3(0.0f, 0.0f, 10.0f), Vector3::back));
    EXPECT_TRUE(mesh->isStatic());
}

TEST_F(Physics3DTest, SurfacesFaceOutwards) {
    engine::SceneObject* go = engine::SceneObject::Create("shapes");
    // Away from the origin, vertices left in local space would fail the check below, since the
    // position is subtracted from them.
    go->transform()->SetPosition(Vector3(3.0f, 1.0f, 2.0f));
    go->AddComponent<engine::BoxCollider>(Vector3(1.0f, 2.0f, 3.0f));
    go->AddComponent<engine::SphereCollider>(0.7f);
    go->AddComponent<engine::CapsuleCollider>(0.4f, 2.0f);
    for (engine::Collider* collider : go->GetComponents<engine::Collider>()) {
        std::vector<Vector3> v;
        std::vector<int> t;
        collider->AppendTriangles(v, t);
        // An empty list would let the loop pass without checking a triangle.
        ASSERT_FALSE(t.empty());
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
            const Vector3 normal = Vector3::Cross(b - a, c - a);
            // Triangles squeezed to a line or point have no usable normal.
            if (normal.sqrMagnitude() < 1e-10f) continue;
            // Each shape is convex and centred on the object, so an outward normal points the same
            // way as the line from the centre to the triangle's middle.
            EXPECT_GT(Vector3::Dot(normal, (a + b + c) / 3.0f - go->transform()->position()), 0.0f)
                << collider->TypeName() << " triangle " << i / 3;
        }
    }
}

}  // namespace
}  // namespace test_physics3d
