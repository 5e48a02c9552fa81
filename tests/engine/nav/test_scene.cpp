// A scene bake from the scene's own colliders: static boxes and meshes count, with their objects' area
// types; bodies that move, triggers, agents, switched-off colliders and masked layers do not.
#include "engine/physics3d/Physics3D.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/nav/NavTest.h"

namespace test_nav {
namespace {

using engine::NavHit;
using engine::NavMesh;
using engine::SceneObject;
using engine::Vector3;

SceneObject* Box(const std::string& name, const Vector3& at, const Vector3& size) {
    SceneObject* go = SceneObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>(size);
    return go;
}

// Ground, a wall of static boxes across x = 0, and things standing on the ground that must not block it.
void BuildGround() {
    Box("ground", {0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f});
    for (const Footprint& box : Wall()) Box("wall", {box.center.x, 1.0f, box.center.z}, box.size);
    // A static body's collider counts; a mesh collider counts with its object's area type.
    Box("plinth", {-6.0f, 1.0f, 6.0f}, {2.0f, 2.0f, 2.0f})
        ->AddComponent<engine::Body3D>()
        ->SetBodyType(engine::BodyType::Static);
    SceneObject* strip = SceneObject::Create("strip");
    strip->AddComponent<engine::MeshCollider>()->SetMesh(
        {{4.0f, 0.05f, -15.0f}, {6.0f, 0.05f, -15.0f}, {6.0f, 0.05f, 15.0f}, {4.0f, 0.05f, 15.0f}},
        {0, 2, 1, 0, 3, 2});
    strip->AddComponent<engine::NavArea>(3);

    Box("crate", {-6.0f, 0.5f, -6.0f}, Vector3::one)->AddComponent<engine::Body3D>();
    Box("lift", {-3.0f, 0.5f, -6.0f}, Vector3::one)->AddComponent<engine::Body3D>()->SetIsKinematic(true);
    Box("sensor", {-6.0f, 0.5f, -3.0f}, {2.0f, 1.0f, 2.0f})
        ->GetComponent<engine::BoxCollider>()
        ->SetIsTrigger(true);
    Box("off", {-3.0f, 0.5f, -3.0f}, {2.0f, 1.0f, 2.0f})
        ->GetComponent<engine::BoxCollider>()
        ->SetEnabled(false);
    Box("hidden", {-9.0f, 0.5f, -3.0f}, {2.0f, 1.0f, 2.0f})->SetActive(false);
    Box("masked", {-9.0f, 0.5f, -9.0f}, {2.0f, 1.0f, 2.0f})->layer = 8;
    // Its pivot is half its height above the ground.
    SceneObject* walker = Box("walker", {-9.0f, 1.0f, 6.0f}, {1.0f, 2.0f, 1.0f});
    walker->AddComponent<engine::NavAgent>();
    SceneObject* player = SceneObject::Create("player");
    player->transform()->SetPosition({9.0f, 1.0f, 9.0f});
    player->AddComponent<engine::CharacterCapsule>(0.5f, 2.0f);

    // Drawn ground: a level root marked for navigation holds a terrace east of the ground (drawn only) and
    // a cart on a moving body; an unmarked drawn terrace lies west of the ground.
    SceneObject* level = SceneObject::Create("level");
    level->AddComponent<engine::NavArea>(0);
    SceneObject* terrace = SceneObject::Create("terrace", level->transform());
    terrace->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    terrace->AddComponent<engine::MeshRenderer>(engine::Mesh::Plane(10.0f, 10.0f), engine::Material{});
    SceneObject* cart = SceneObject::Create("cart", level->transform());
    cart->transform()->SetPosition({20.0f, 1.0f, 3.0f});
    cart->AddComponent<engine::MeshRenderer>(engine::Mesh::Box({2.0f, 2.0f, 2.0f}), engine::Material{});
    cart->AddComponent<engine::Body3D>()->SetIsKinematic(true);
    SceneObject* unmarked = SceneObject::Create("unmarked");
    unmarked->transform()->SetPosition({-20.0f, 0.0f, 0.0f});
    unmarked->AddComponent<engine::MeshRenderer>(engine::Mesh::Plane(10.0f, 10.0f), engine::Material{});

    NavMesh::BakeScene({}, ~(1 << 8));
}

testing_support::TestApp::Settings GroundApp() {
    testing_support::TestApp::Settings settings;
    settings.install = [](const engine::AppOptions&) {
        engine::Physics3D::Install();
        NavMesh::Install();
        engine::Scenes::Register(0, "NavGround", BuildGround);
    };
    return settings;
}

TEST(NavScene, BakedAtSceneBuildFromTheStaticColliders) {
    testing_support::TestApp app(GroundApp());
    ASSERT_TRUE(NavMesh::isBaked()) << "baked by the time the load ends";

    engine::NavPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, engine::NavPathStatus::Complete);
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        for (const Footprint& box : Wall()) EXPECT_FALSE(Crosses(path.corners[i - 1], path.corners[i], box));

    NavHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({-6.0f, 0.0f, 6.0f}, hit, 0.5f)) << "the static plinth blocks";
    ASSERT_TRUE(NavMesh::SamplePosition({5.0f, 0.05f, 0.0f}, hit, 0.2f));
    EXPECT_EQ(hit.area, 3) << "the strip's area type";
    struct Spot {
        const char* what;
        Vector3 at;
    };
    for (const Spot& spot :
         {Spot{"a dynamic body", {-6.0f, 0.0f, -6.0f}}, Spot{"a kinematic body", {-3.0f, 0.0f, -6.0f}},
          Spot{"a trigger", {-6.0f, 0.0f, -3.0f}}, Spot{"a switched-off collider", {-3.0f, 0.0f, -3.0f}},
          Spot{"an inactive object", {-9.0f, 0.0f, -3.0f}}, Spot{"a masked layer", {-9.0f, 0.0f, -9.0f}},
          Spot{"an agent", {-9.0f, 0.0f, 6.0f}}, Spot{"a character capsule", {9.0f, 0.0f, 9.0f}}}) {
        ASSERT_TRUE(NavMesh::SamplePosition(spot.at, hit, 1.0f)) << spot.what;
        EXPECT_LT(hit.distance, 0.1f) << "the ground under " << spot.what << " stays walkable";
    }
    ASSERT_TRUE(NavMesh::SamplePosition({22.0f, 0.0f, -2.0f}, hit, 0.2f)) << "the marked drawn terrace";
    EXPECT_TRUE(NavMesh::SamplePosition({20.0f, 0.0f, 3.0f}, hit, 0.2f)) << "the cart moves: no obstacle";
    EXPECT_TRUE(NavMesh::CalculatePath({-8.0f, 0.0f, -8.0f}, {22.0f, 0.0f, -2.0f}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, engine::NavPathStatus::Complete);
    EXPECT_FALSE(NavMesh::SamplePosition({-22.0f, 0.0f, 0.0f}, hit, 0.5f)) << "drawn but not marked";
    EXPECT_TRUE(app.Find("walker")->GetComponent<engine::NavAgent>()->isOnMesh());
    EXPECT_NEAR(app.Find("walker")->transform()->position().y, 0.0f, 0.06f);
}

}  // namespace
}  // namespace test_nav
