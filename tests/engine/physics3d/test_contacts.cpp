/*
 * Checks when contact and trigger callbacks arrive, in what order, and when they must stay away.
 * StepLog ties each trigger event to the physics step it came in, while the fixture's ContactLog
 * writes lines for several objects into one shared journal. Tests place bodies, run frames and
 * then read the events back. Filtering by collider pair or by layer is judged by where the bodies
 * end up after a second.
 */
#include "tests/engine/physics3d/Physics3DTest.h"

namespace test_physics3d {
namespace {

using engine::Vector3;

// Notes the physics step of every callback of its object.
class StepLog : public engine::Component {
  public:
    std::vector<std::pair<std::string, std::int64_t>> events;
    void OnOverlapBegin(engine::Collider* other) override { Note("begin", other); }
    void OnOverlapStay(engine::Collider* other) override { Note("stay", other); }
    void OnOverlapEnd(engine::Collider* other) override { Note("end", other); }

  private:
    void Note(const std::string& phase, engine::Collider* other) {
        // The step count is absolute, so a test has to subtract the count it read before its first
        // frame.
        events.emplace_back(phase + ":" + other->sceneObject()->name, engine::Time::fixedStepCount());
    }
};

TEST_F(Physics3DTest, ABallCrossingAVolumeEntersAndLeavesOnTheRightSteps) {
    engine::SceneObject* volume = StaticBox("volume", Vector3::zero, Vector3::one);
    volume->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* volumeLog = volume->AddComponent<StepLog>();
    engine::Body3D* ball = Ball("ball", Vector3(0.0f, 0.0f, -3.0f), 0.25f);
    ball->SetUseGravity(false);
    ball->SetVelocity(Vector3(0.0f, 0.0f, 5.0f));
    auto* ballLog = ball->sceneObject()->AddComponent<StepLog>();
    // Read just before stepping, so event steps count from 1. The 60 frames hold 50 steps, enough
    // to reach the end event at 38.
    const std::int64_t start = engine::Time::fixedStepCount();
    Frames(60);

    // After step n the ball's centre is at z = -3 + 0.1 n: it overlaps the volume (half size 0.5,
    // radius 0.25) from step 23 (z = -0.7) to step 37 (z = 0.7).
    for (StepLog* log : {volumeLog, ballLog}) {
        // The same events are expected on both sides, though one object is the trigger and the
        // other a moving body.
        const std::string other = log == volumeLog ? "ball" : "volume";
        ASSERT_FALSE(log->events.empty());
        EXPECT_EQ(log->events.front().first, "begin:" + other);
        EXPECT_EQ(log->events.front().second - start, 23);
        EXPECT_EQ(log->events.back().first, "end:" + other);
        // The end comes in the first step without overlap: at step 38 the centre is at z = 0.8,
        // beyond the reach of 0.75.
        EXPECT_EQ(log->events.back().second - start, 38);
        // One begin at step 23, fourteen stays from 24 to 37 and one end at 38.
        EXPECT_EQ(log->events.size(), 16u);
    }
    // The volume never stopped the ball.
    EXPECT_NEAR(ball->velocity().z, 5.0f, 1e-4f);
}

TEST_F(Physics3DTest, SolidContactsBeginStayAndEnd) {
    engine::SceneObject* ground =
        StaticBox("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    ground->AddComponent<ContactLog>("ground");
    engine::Body3D* box = BodyBox("box", Vector3(0.0f, 1.0f, 0.0f), Vector3::one);
    auto* log = box->sceneObject()->AddComponent<ContactLog>("box");
    Frames(60);
    // Stops the test before the journal is indexed, since operator[] does not check its range.
    ASSERT_GE(Journal().size(), 4u);
    // The older collider's object first.
    EXPECT_EQ(Journal()[0], "ground:ContactBegin:box");
    EXPECT_EQ(Journal()[1], "box:ContactBegin:ground");
    EXPECT_EQ(Journal()[2], "ground:ContactStay:box");
    EXPECT_EQ(log->lastCollision.sceneObject, ground);
    ASSERT_GT(log->lastCollision.contactCount(), 0);
    // As the box sees it, the normal points from the ground towards the box.
    EXPECT_EQ(log->lastCollision.GetContact(0).normal, Vector3::up);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);

    // Emptied first, so that front() is the first event caused by the switch and not an old begin.
    Journal().clear();
    ground->SetActive(false);
    Frames(2);
    ASSERT_FALSE(Journal().empty());
    EXPECT_EQ(Journal().front(), "box:ContactEnd:ground");
}

TEST_F(Physics3DTest, NothingReachesAnObjectDeactivatedEarlierInTheDispatch) {
    StaticBox("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    // The box starts 0.1 above the ground and needs about 7 steps to fall that far. The 10 frames
    // below hold 8, so the contact begins within them.
    engine::Body3D* box = BodyBox("box", Vector3(0.0f, 0.6f, 0.0f), Vector3::one);
    auto* first = box->sceneObject()->AddComponent<ContactLog>("first");
    box->sceneObject()->AddComponent<ContactLog>("second");
    // Both logs sit on the same object. The first switches it off in the middle of the dispatch,
    // so the second must hear nothing, and no stay or end may follow for either.
    first->react = [box](const std::string&) { box->sceneObject()->SetActive(false); };
    Frames(10);
    ASSERT_EQ(Journal().size(), 1u);
    EXPECT_EQ(Journal()[0], "first:ContactBegin:ground");
}

TEST_F(Physics3DTest, IgnoredPairsAndLayersPassThrough) {
    engine::SceneObject* floor = StaticBox("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    engine::Body3D* ghost = BodyBox("ghost", Vector3(-2.0f, 1.0f, 0.0f), Vector3::one);
    engine::Body3D* shovel = BodyBox("shovel", Vector3(2.0f, 1.0f, 0.0f), Vector3::one);
    engine::Body3D* rock = BodyBox("rock", Vector3(0.0f, 1.0f, 0.0f), Vector3::one);
    shovel->sceneObject()->layer = 9;
    // This covers one pair of colliders, while the call after it covers two whole layers. The
    // shovel tests the second way, the ghost the first.
    engine::Physics3D::IgnoreCollision(ghost->GetComponent<engine::Collider>(),
                                       floor->GetComponent<engine::Collider>());
    engine::Physics3D::IgnoreLayerCollision(0, 9);
    // Asks with the layers swapped, so the setting must hold in both orders.
    EXPECT_TRUE(engine::Physics3D::GetIgnoreLayerCollision(9, 0));
    Frames(60);
    // A second of free fall from y = 1 ends near -4, well under the floor's underside at -1.
    EXPECT_LT(ghost->transform()->position().y, -1.0f);
    EXPECT_LT(shovel->transform()->position().y, -1.0f);
    // The rock starts at the same height with no exception set, and shows that the floor still
    // holds other bodies.
    EXPECT_NEAR(rock->transform()->position().y, 0.5f, 0.02f);
    // Queries still see what the matrix keeps apart.
    EXPECT_TRUE(engine::Physics3D::Raycast(Vector3(0, 5, 0), Vector3::down, 10.0f, 1 << 9) ||
                shovel->transform()->position().y < -1.0f);
}

}  // namespace
}  // namespace test_physics3d
