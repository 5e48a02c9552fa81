// The assembled train: a rider standing between the levers turns them through the cab's use
// button, and the train carries the rider round the loop without leaving the volume over its cars.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/CharacterCapsule.h"
#include "engine/services/Locomotive.h"
#include "engine/services/RailTrack.h"
#include "engine/ui/Button.h"
#include "games/train/ManagerTrain.h"
#include "games/train/TrainWorld.h"
#include "tests/games/train/TrainTestSupport.h"

using namespace engine;
using Rumbleton::TrainWorld;

namespace {

// The setup callback captures nothing, so this static is how the test body reaches the handles it
// built. The callback assigns a fresh build to it, so read it only after the app has been
// constructed.
TrainWorld& Built() {
    static TrainWorld world;
    return world;
}

// Stands still, held down on whatever is below.
class StandStill : public Component {
  public:
    // The step is scaled by frame time, giving a steady 2 units per second downward at any frame
    // rate, so the capsule keeps being pressed to the floor as the train moves.
    void OnFrame() override {
        GetComponent<CharacterCapsule>()->Move(Vector3(0.0f, -2.0f * Time::deltaTime(), 0.0f));
    }
};

class Exits : public Component {
  public:
    int count = 0;
    // Counts an end of overlap with whatever collider it was, not just the rider's, so a count of
    // zero is the stricter check.
    void OnOverlapEnd(Collider*) override { ++count; }
};

}  // namespace

TEST(TrainWorldTest, TheRiderTurnsBothLeversAndRidesOverTwentyMetresInFiveSeconds) {
    testing_support::TestApp app(train_test::Fixture([] {
        Built() = TrainWorld::Build();
        SceneObject* rider = SceneObject::Create("Rider");
        rider->tag = "Player";
        // The train has to be built first, because the rider's place is taken from its standing
        // spot. The rider starts slightly high and settles during the first second.
        rider->transform()->SetPosition(Built().standingSpot->position() + Vector3(0, 1.0f, 0));
        rider->AddComponent<CharacterCapsule>(0.35f, 1.8f);
        rider->AddComponent<StandStill>();
    }));
    TrainWorld& world = Built();
    EXPECT_NEAR(world.track->length(), TrainWorld::kTrackLength, 1.0f);
    app.Seconds(1.0f);
    SceneObject* rider = SceneObject::Find("Rider");
    ASSERT_TRUE(rider->GetComponent<CharacterCapsule>()->isGrounded());
    // Added only after the rider has landed, so nothing that happens while it settles is counted.
    auto* exits = SceneObject::Find("LeaveVolume")->AddComponent<Exits>();

    Button* use = world.cab->UseButton.get();
    // The test raises the flag by hand instead of walking the rider to the lever. A frame must
    // pass before the button shows, and the flag stays up until the click is done. Both levers
    // share this one button, so the first flag is dropped before the second is raised.
    world.cab->TriggerEngine = true;
    app.Frames(1);
    ASSERT_TRUE(use->sceneObject()->activeSelf());
    use->onClick.Invoke();
    world.cab->TriggerEngine = false;
    world.cab->TriggerDirection = true;
    app.Frames(1);
    use->onClick.Invoke();
    world.cab->TriggerDirection = false;
    EXPECT_TRUE(world.locomotive->enginesOn());

    const Vector3 trainStart = world.locomotive->transform()->position();
    const Vector3 riderStart = rider->transform()->position();
    app.Seconds(5.0f);
    EXPECT_GT(world.locomotive->distance(), 20.0f);
    // Distance travelled could grow without the body moving, so the straight-line displacement of
    // train and rider is checked as well.
    EXPECT_GT(Vector3::Distance(world.locomotive->transform()->position(), trainStart), 20.0f);
    EXPECT_GT(Vector3::Distance(rider->transform()->position(), riderStart), 20.0f);
    // The spot is read again after the ride, so this measures drift relative to the moving train.
    // The 0.9 is half the capsule's height of 1.8, the height of its centre when it stands on the
    // spot.
    EXPECT_LT(Vector3::Distance(rider->transform()->position(),
                                world.standingSpot->position() + Vector3(0, 0.9f, 0)),
              0.6f);
    EXPECT_EQ(exits->count, 0);
    EXPECT_LE(world.locomotive->speed(), TrainWorld::kTopSpeed);
}
