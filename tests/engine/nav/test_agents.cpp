// Agents on the crowd: walking a path and stopping, braking and resuming, partial paths, placement off
// the mesh, warps, re-enabling in place, and the physics step that moves them.
#include <cmath>

#include "tests/engine/nav/NavTest.h"

namespace test_nav {
namespace {

using engine::NavAgent;
using engine::NavMesh;
using engine::NavPathStatus;
using engine::SceneObject;
using engine::Vector3;

// Drives single walkers over a baked mesh frame by frame and holds their position, speed and path
// state against bounds worked out from their limits. The fixture bakes the floor and wall before a
// test body runs, Agent puts a walker down, and Walk steps the engine until a condition holds.
// Arrival is read from hasPath turning false, after which the distance to the goal is measured.
// Tests that need other ground bake again over the fixture's mesh or clear it first. kStep stands
// for the physics step in the bounds and in Driver, so it has to match the engine's fixed step.
constexpr float kStep = 0.02f;

class NavAgentTest : public NavTest {
  protected:
    // The base constructor has already installed the crowd step and the engine member exists, so
    // the bake can run here. A gtest ASSERT returns from its function and does not compile in a
    // constructor, hence EXPECT.
    NavAgentTest() { EXPECT_TRUE(NavMesh::Bake(Yard(Wall()))); }

    // The position is set before the component is added, because the agent looks for the mesh
    // where its object stands at that moment: tests read isOnMesh straight after this call, with
    // no frame in between.
    static NavAgent* Agent(const Vector3& at, float stopping = 0.0f) {
        SceneObject* go = SceneObject::Create("walker");
        go->transform()->SetPosition(at);
        auto* agent = go->AddComponent<NavAgent>();
        // The bounds in the walking test repeat these three limits as plain numbers, so they must
        // change together.
        agent->speed = 3.0f;
        agent->acceleration = 8.0f;
        agent->angularSpeed = 180.0f;
        agent->stoppingDistance = stopping;
        return agent;
    }

    // Steps frames until `done` holds, checking `each` after every frame; false after `seconds`.
    bool Walk(const std::function<bool()>& done, float seconds, const std::function<void()>& each = {}) {
        // A frame counts as 1/60 s, so 0.1 s allows 6 frames and 20 s allows 1200. The condition
        // is first asked after a frame has run, so even one that already holds costs a frame.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            engine.Frames(1);
            // Checked before the condition, so the frame that ends the walk is checked too.
            if (each) each();
            if (done()) return true;
        }
        return false;
    }
};

TEST_F(NavAgentTest, WalksAroundTheWallWithinItsLimitsAndStopsAtTheStoppingDistance) {
    NavAgent* agent = Agent({-8.0f, 0.0f, 0.0f}, 0.5f);
    const Vector3 goal(8.0f, 0.0f, 0.0f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    // Until a step has worked out the route its length is unknown and reads as infinity, though
    // hasPath already holds.
    EXPECT_EQ(agent->remainingDistance(), engine::math::Infinity);

    engine::NavPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8.0f, 0.0f, 0.0f}, goal, NavMesh::kAllAreas, path));
    ASSERT_TRUE(Walk([&] { return !agent->pathPending(); }, 0.1f));
    // The static query gives the reference length. Six frames at 3 m/s cover at most 0.3 m, which
    // the 0.5 m allowance takes in.
    EXPECT_NEAR(agent->remainingDistance(), path.length(), 0.5f);
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);

    float fastest = 0.0f;
    // Negative means no motion seen yet. A 1/60 s frame is shorter than a physics step, so some
    // frames pass without one and the first moving frame has to be picked out.
    float firstSpeed = -1.0f;
    engine::Quaternion heading = agent->transform()->rotation();
    float widestTurn = 0.0f;
    const auto check = [&] {
        const Vector3 at = agent->transform()->position();
        for (const Footprint& box : Wall()) EXPECT_FALSE(Inside(at, box)) << at.x << ", " << at.z;
        EXPECT_NEAR(at.y, 0.0f, 0.06f);
        const float speed = agent->velocity().magnitude();
        if (firstSpeed < 0.0f && speed > 0.0f) firstSpeed = speed;
        fastest = std::max(fastest, speed);
        const engine::Quaternion now = agent->transform()->rotation();
        // Measured from the previous frame's heading, not from the start, so the maximum is a turn
        // per frame.
        widestTurn = std::max(widestTurn, engine::Quaternion::Angle(heading, now));
        heading = now;
    };
    // The way round the wall's end is about 20.6 m, some 7 s at 3 m/s, so 20 s leaves ample room.
    ASSERT_TRUE(Walk([&] { return !agent->hasPath(); }, 20.0f, check));
    EXPECT_LE(agent->remainingDistance(), 0.5f);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), goal), 0.6f);
    EXPECT_EQ(agent->destination().x, goal.x) << "the destination stays after arrival";
    EXPECT_EQ(agent->desiredVelocity(), Vector3::zero);
    EXPECT_LE(fastest, 3.0f + 1e-3f);
    EXPECT_GT(fastest, 2.9f);
    // Two steps are allowed for: 8 * 0.02 * 2 = 0.32 m/s.
    EXPECT_LE(firstSpeed, 8.0f * kStep * 2.0f + 1e-3f) << "no faster than the acceleration allows";
    // At most two steps of turning per frame, at 180 degrees per second.
    EXPECT_LE(widestTurn, 180.0f * kStep * 2.0f + 0.5f);

    // A condition that never holds makes Walk a plain one-second wait, so its false result is
    // dropped. The path can end while the agent still has speed, and braking from 3 m/s at 8 m/s²
    // takes 0.375 s.
    Walk([] { return false; }, 1.0f);
    EXPECT_LT(agent->velocity().magnitude(), 0.05f) << "braked to a standstill";
}

TEST_F(NavAgentTest, StoppedAgentBrakesKeepsItsPathAndWalksOnWhenResumed) {
    // The wall ends at z = -6, so this line at z = -8 passes it without a detour.
    NavAgent* agent = Agent({-8.0f, 0.0f, -8.0f});
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, -8.0f}));
    engine.Seconds(1.0f);
    agent->SetStopped(true);
    engine.Seconds(1.0f);
    // Taken after the braking time has passed, so any later change of position would be drift.
    const Vector3 held = agent->transform()->position();
    engine.Seconds(0.5f);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), held), 0.01f);
    EXPECT_LT(agent->velocity().magnitude(), 0.01f);
    EXPECT_EQ(agent->desiredVelocity(), Vector3::zero);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 5.0f);

    agent->SetStopped(false);
    ASSERT_TRUE(Walk([&] { return !agent->hasPath(); }, 10.0f));
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {8.0f, 0.0f, -8.0f}), 0.1f);

    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Invalid);
}

TEST_F(NavAgentTest, AreaMaskGivesAPartialPathThatEndsAtTheBorder) {
    // Replaces the fixture's mesh. The strip of area 2 spans the floor's full depth, so there is
    // no way round it.
    ASSERT_TRUE(NavMesh::Bake({Floor(), Quad(-1.0f, -15.0f, 1.0f, 15.0f, 0.05f, 2)}));
    NavAgent* agent = Agent({-8.0f, 0.0f, 0.0f});
    // Bit n of the mask admits area n, so this leaves only area 0 and shuts the strip. It is set
    // before the destination so that the path is searched with it.
    agent->areaMask = 1 << 0;
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(Walk([&] { return !agent->pathPending(); }, 0.1f));
    EXPECT_TRUE(agent->isPathPartial());
    ASSERT_TRUE(Walk([&] { return !agent->hasPath(); }, 10.0f));
    EXPECT_LT(agent->transform()->position().x, -0.9f);
    EXPECT_GT(agent->transform()->position().x, -2.0f);

    // The same crossing with the mask left at its default, 5 m to the side so that the first
    // agent, still standing at the strip, is not in the way.
    NavAgent* free = Agent({-8.0f, 0.0f, 5.0f});
    ASSERT_TRUE(free->SetDestination({8.0f, 0.0f, 5.0f}));
    ASSERT_TRUE(Walk([&] { return !free->hasPath(); }, 10.0f));
    EXPECT_FALSE(free->isPathPartial());
    EXPECT_GT(free->transform()->position().x, 7.5f);
}

TEST_F(NavAgentTest, OffTheMeshUntilWarpedAndReEnabledWhereItStands) {
    // The capture must exist before the agent does, since the message is logged while the
    // component is being added.
    engine::LogCapture log;
    NavAgent* agent = Agent({100.0f, 0.0f, 100.0f});
    EXPECT_FALSE(agent->isOnMesh());
    EXPECT_TRUE(log.Contains("NavAgent: \"walker\" is not on the navigation mesh."));
    EXPECT_FALSE(agent->SetDestination({5.0f, 0.0f, 5.0f}));
    EXPECT_FALSE(agent->hasPath());
    engine.Seconds(0.2f);
    EXPECT_EQ(agent->transform()->position(), Vector3(100.0f, 0.0f, 100.0f))
        << "an agent off the mesh stays put";

    // The floor ends at x = 15, so there is no mesh near this point and the warp is refused.
    EXPECT_FALSE(agent->Warp({60.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(agent->Warp({-5.0f, 0.3f, -5.0f}));
    EXPECT_TRUE(agent->isOnMesh());
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {-5.0f, 0.0f, -5.0f}), 0.06f);

    // A warp keeps the destination and walks to it from the new place.
    ASSERT_TRUE(agent->SetDestination({-5.0f, 0.0f, 5.0f}));
    engine.Seconds(0.5f);
    ASSERT_TRUE(agent->Warp({-8.0f, 0.0f, 8.0f}));
    ASSERT_TRUE(Walk([&] { return !agent->hasPath(); }, 5.0f));
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {-5.0f, 0.0f, 5.0f}), 0.1f);

    // Off, moved, on again: it joins the mesh where it now stands, with no path.
    ASSERT_TRUE(agent->SetDestination({-5.0f, 0.0f, -5.0f}));
    // No frame runs between these three calls, so leaving and rejoining the mesh take effect at
    // once.
    agent->sceneObject()->SetActive(false);
    agent->transform()->SetPosition({6.0f, 0.0f, 6.0f});
    agent->sceneObject()->SetActive(true);
    EXPECT_TRUE(agent->isOnMesh());
    EXPECT_FALSE(agent->hasPath());
    // Had the old destination survived, the agent would walk away from here during this time.
    engine.Seconds(0.5f);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {6.0f, 0.0f, 6.0f}), 0.06f);
    EXPECT_TRUE(agent->SetDestination({6.0f, 0.0f, 8.0f}));
}

TEST_F(NavAgentTest, DestinationAboveTheMeshIsTakenDownToIt) {
    NavAgent* agent = Agent({-8.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->SetDestination({-3.0f, 3.0f, 2.0f}));
    // Only the height is changed: x stays as it was given.
    EXPECT_NEAR(agent->destination().y, 0.0f, 0.06f);
    EXPECT_NEAR(agent->destination().x, -3.0f, 1e-3f);
    EXPECT_FALSE(agent->SetDestination({-3.0f, 30.0f, 2.0f})) << "too far above";
    EXPECT_NEAR(agent->destination().x, -3.0f, 1e-3f) << "a refused destination keeps the old one";
}

TEST_F(NavAgentTest, MovesOnlyInPhysicsStepsAndFollowsTransformMoves) {
    NavAgent* agent = Agent({-8.0f, 0.0f, -6.0f});
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, -6.0f}));
    // With time standing still frames go on but physics steps do not, so the path request stays
    // pending as well.
    engine::Time::SetTimeScale(0.0f);
    engine.Seconds(0.5f);
    EXPECT_EQ(agent->transform()->position(), Vector3(-8.0f, 0.0f, -6.0f));
    EXPECT_TRUE(agent->pathPending());
    engine::Time::SetTimeScale(1.0f);
    engine.Seconds(0.5f);
    EXPECT_GT(agent->transform()->position().x, -8.0f);

    // A short move of the transform moves the agent along the mesh, not through the wall.
    agent->SetStopped(true);
    // Lets the agent brake first, so that walking does not mix with the move measured below.
    engine.Seconds(1.0f);
    agent->transform()->SetPosition({-8.0f, 0.0f, -7.5f});
    // Two frames last 0.033 s, longer than a 0.02 s step, so at least one step sees the new
    // position.
    engine.Frames(2);
    EXPECT_NEAR(agent->transform()->position().z, -7.5f, 0.05f);
    EXPECT_NEAR(agent->nextPosition().z, -7.5f, 0.05f);
}

TEST_F(NavAgentTest, WithoutPositionUpdatesItSteersWhatMovesTheObject) {
    // A character body moved by the agent's desired velocity, as a controller does in its physics step.
    class Driver : public engine::Component {
      public:
        void OnPhysicsStep() override {
            // The vertical part is dropped below, so the body keeps its own height.
            const Vector3 v = GetComponent<NavAgent>()->desiredVelocity();
            transform()->SetPosition(transform()->position() + Vector3(v.x, 0.0f, v.z) * kStep);
        }
    };
    NavAgent* agent = Agent({-8.0f, 0.0f, 0.0f}, 0.3f);
    // With both switches off the agent writes neither position nor rotation: the motion is all
    // Driver's, and the rotation must still be identity at the end.
    agent->updatePosition = false;
    agent->updateRotation = false;
    agent->sceneObject()->AddComponent<Driver>();
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(Walk([&] { return !agent->hasPath(); }, 20.0f,
                     [&] {
                         const Vector3 at = agent->transform()->position();
                         for (const Footprint& box : Wall()) EXPECT_FALSE(Inside(at, box));
                         // A step at 3 m/s moves the body 0.06 m, so the agent may lag by about
                         // three steps.
                         EXPECT_LT(Vector3::Distance(at, agent->nextPosition()), 0.2f)
                             << "the agent keeps to the body";
                     }));
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {8.0f, 0.0f, 0.0f}), 0.4f);
    EXPECT_EQ(agent->transform()->rotation(), engine::Quaternion::identity);
}

TEST_F(NavAgentTest, AgentsJoinAMeshBakedAfterThem) {
    // Drops the fixture's mesh so that the agent is created with none to join.
    NavMesh::Clear();
    NavAgent* agent = Agent({-8.0f, 0.0f, 0.0f});
    EXPECT_FALSE(agent->isOnMesh());
    ASSERT_TRUE(NavMesh::Bake(Yard(Wall())));
    // Read before any frame has run: the bake itself takes in agents that were waiting.
    EXPECT_TRUE(agent->isOnMesh());
    EXPECT_TRUE(agent->SetDestination({-8.0f, 0.0f, 3.0f}));
    ASSERT_TRUE(Walk([&] { return !agent->hasPath(); }, 5.0f));

    // Baked again mid-walk, it keeps its destination on the new mesh; a bake without that ground drops it.
    ASSERT_TRUE(agent->SetDestination({8.0f, 0.0f, 3.0f}));
    engine.Seconds(1.0f);
    std::vector<Footprint> more = Wall();
    // This box stands far from both the walker's route and its goal, so the new mesh differs but
    // the destination still has ground.
    more.push_back({{10.0f, 0.0f, -10.0f}, {3.0f, 2.0f, 3.0f}});
    ASSERT_TRUE(NavMesh::Bake(Yard(more)));
    EXPECT_TRUE(agent->hasPath());
    ASSERT_TRUE(Walk([&] { return !agent->hasPath(); }, 10.0f));
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {8.0f, 0.0f, 3.0f}), 0.1f);
    ASSERT_TRUE(agent->SetDestination({-8.0f, 0.0f, 3.0f}));
    // The new ground covers only x from 0 to 15: the agent near x = 8 keeps its footing, while its
    // destination at x = -8 has none.
    ASSERT_TRUE(NavMesh::Bake({Quad(0.0f, -15.0f, 15.0f, 15.0f, 0.0f, 0)}));
    EXPECT_TRUE(agent->isOnMesh());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

}  // namespace
}  // namespace test_nav
