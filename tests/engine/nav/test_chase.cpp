// A scene that bakes its mesh when it is built, with agents chasing a target that circles the yard:
// they catch up, a replay puts every agent at the same place, and loading another scene drops the mesh.
#include <cstring>

#include "tests/engine/nav/NavTest.h"

namespace test_nav {
namespace {

using engine::NavAgent;
using engine::NavMesh;
using engine::SceneObject;
using engine::Vector3;

// Circles (6, 0, 0) at 4 m, about 2 m/s.
class Circler : public engine::Component {
  public:
    void OnPhysicsStep() override {
        // At a radius of 4 m, 0.5 rad/s gives 2 m/s, half the chasers' top speed, so they can
        // catch up. Advancing by the fixed step makes the circle independent of frame timing,
        // which the replay needs.
        angle += 0.5f * engine::Time::fixedDeltaTime();
        transform()->SetPosition({6.0f + 4.0f * std::cos(angle), 0.0f, 4.0f * std::sin(angle)});
    }
    float angle = 0.0f;
};

// Sets its agent's destination to the target every frame.
class Chaser : public engine::Component {
  public:
    void OnFrame() override {
        // Without a target the agent keeps the destination it had.
        if (SceneObject* target = SceneObject::Find("target"))
            GetComponent<NavAgent>()->SetDestination(target->transform()->position());
    }
};

void BuildYard() {
    std::vector<engine::NavSource> sources = {Floor()};
    for (const Footprint& box : std::vector<Footprint>{{{0.0f, 0.0f, -4.0f}, {1.0f, 2.0f, 4.0f}},
                                                       {{0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 4.0f}},
                                                       {{0.0f, 0.0f, 4.0f}, {1.0f, 2.0f, 4.0f}}})
        sources.push_back(BoxOn(box));
    // Baked before the agents are created, so that they find the mesh when they are added.
    NavMesh::Bake(sources);
    SceneObject* target = SceneObject::Create("target");
    target->AddComponent<Circler>();
    // The circle's point at angle 0, so the first step does not make the target jump.
    target->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    for (int i = 0; i < 8; ++i) {
        SceneObject* go = SceneObject::Create("chaser" + std::to_string(i));
        // A column from z = -7 to 7, 2 m apart, with the wall between it and the target's circle.
        go->transform()->SetPosition({-10.0f, 0.0f, -7.0f + 2.0f * static_cast<float>(i)});
        auto* agent = go->AddComponent<NavAgent>();
        agent->speed = 4.0f;
        agent->acceleration = 10.0f;
        agent->stoppingDistance = 1.0f;
        agent->radius = 0.4f;
        go->AddComponent<Chaser>();
    }
}

testing_support::TestApp::Settings YardApp() {
    testing_support::TestApp::Settings settings;
    // Install comes before the scenes are registered, as BuildYard bakes when it runs. Scene 0 is
    // the one the app starts in.
    settings.install = [](const engine::AppOptions&) {
        NavMesh::Install();
        engine::Scenes::Register(0, "NavYard", BuildYard);
        engine::Scenes::Register(1, "Empty", [] {});
    };
    return settings;
}

// Listed by number, so the same index means the same agent in every sample. The count has to match
// BuildYard.
std::vector<Vector3> Chasers(const testing_support::TestApp& app) {
    std::vector<Vector3> at;
    for (int i = 0; i < 8; ++i) at.push_back(app.Find("chaser" + std::to_string(i))->transform()->position());
    return at;
}

TEST(NavChase, AgentsCatchAMovingTargetAndKeepUp) {
    testing_support::TestApp app(YardApp());
    EXPECT_TRUE(NavMesh::isBaked());
    // Time to round the wall and close in; the 180 frames after it are the 3 s that are judged.
    app.Seconds(12.0f);
    float farthest = 0.0f;
    int close = 0;
    for (int frame = 0; frame < 180; ++frame) {
        app.Frames(1);
        const Vector3 target = app.Find("target")->transform()->position();
        for (const Vector3& at : Chasers(app)) {
            farthest = std::max(farthest, Vector3::Distance(at, target));
            // The three wall boxes touch, so one 12 m box covers them all.
            EXPECT_FALSE(Inside(at, {{0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 12.0f}}));
            // Distances count in every frame, closeness only in the last one.
            if (frame == 179 && Vector3::Distance(at, target) < 2.0f) ++close;
        }
    }
    // Eight agents of 0.4 m radius crowd around the target: most are at its heels, none trails behind.
    EXPECT_LT(farthest, 4.0f);
    EXPECT_GE(close, 4);

    engine::Scenes::LoadScene("Empty");
    app.Frames(1);
    EXPECT_FALSE(NavMesh::isBaked()) << "the mesh belongs to the scene that baked it";
}

TEST(NavChase, ReplayPutsEveryAgentAtTheSamePlace) {
    // Each pass builds and destroys its own app, so the second run starts afresh.
    std::vector<std::vector<Vector3>> runs[2];
    for (auto& run : runs) {
        testing_support::TestApp app(YardApp());
        for (int second = 0; second < 8; ++second) {
            app.Seconds(1.0f);
            run.push_back(Chasers(app));
        }
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    // Compared byte by byte: even a difference in the last bit of a float fails, where a tolerance
    // would hide it.
    for (std::size_t i = 0; i < runs[0].size(); ++i)
        for (std::size_t a = 0; a < runs[0][i].size(); ++a)
            EXPECT_EQ(std::memcmp(&runs[0][i][a], &runs[1][i][a], sizeof(Vector3)), 0)
                << "chaser " << a << " at second " << i + 1;
    // Agents that never moved would also match in both runs, so this rules out an empty success.
    EXPECT_NE(runs[0].front()[0], runs[0].back()[0]) << "the agents moved";
}

}  // namespace
}  // namespace test_nav
