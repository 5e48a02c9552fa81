// The platformer's own gravity, its ground probe and the force and weight records of touching objects.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2D.h"
#include "games/platformer/characters/PlayerController.h"
#include "games/platformer/physics/GravityController.h"
#include "games/platformer/physics/ObjectWithCount.h"
#include "games/platformer/physics/WeightController.h"
#include "tests/games/platformer/PlatformerTestSupport.h"

using namespace engine;
using namespace Tandemtrek;
using testing_support::TestApp;

namespace {

// A 1 x 1 box from (0, 0) to (1, 1) with the gravity component.
GravityController* Faller(const std::string& name, bool withBody) {
    // Builds the box at a fixed place, and callers move it afterwards if they need to. Without a
    // body it has nothing to fall with, so it stays put while its ground probe is examined.
    SceneObject* object = SceneObject::Create(name);
    object->transform()->SetPosition(Vector3(0.5f, 0.5f, 0));
    // The engine's own gravity is turned off for this body, so the speed measured in the tests
    // comes from the component alone.
    if (withBody) object->AddComponent<Body2D>()->SetGravityScale(0.0f);
    object->AddComponent<BoxCollider2D>(Vector2(1, 1));
    return object->AddComponent<GravityController>();
}

TEST(Gravity, ThirtyUnitsPerSecondSquaredInFreeSpace) {
    TestApp app(tandemtrek_test::Fixture([] {
        Faller("Falling", true);
        Faller("Floating", true)->IsGravityEnable = false;
    }));
    auto* falling = app.Find("Falling")->GetComponent<GravityController>();
    auto* floating = app.Find("Floating")->GetComponent<GravityController>();
    // Steps are counted from this value, since the counter need not be zero here. Counting fixed
    // steps instead of frames ties the expected speeds to simulated time.
    const std::int64_t start = Time::fixedStepCount();
    ASSERT_TRUE(app.Until([&] { return Time::fixedStepCount() - start >= 1; }, 1));
    // One step lasts 0.02 seconds, so the speed changes by 30 * 0.02 = 0.6. Fifty steps make one
    // second and give 30.
    EXPECT_NEAR(falling->thisRigidbody->velocity().y, -0.6f, 1e-4f);
    ASSERT_TRUE(app.Until([&] { return Time::fixedStepCount() - start >= 50; }, 2));
    EXPECT_NEAR(falling->thisRigidbody->velocity().y, -30.0f, 1e-3f);
    EXPECT_EQ(floating->thisRigidbody->velocity().y, 0.0f);
    EXPECT_FALSE(falling->IsGrounded());
}

TEST(Gravity, TheGroundProbeCoversItsShareOfTheFeetAndSkipsOwnCollidersAndTriggers) {
    TestApp app(tandemtrek_test::Fixture([] {
        // The strip lies under the box only from x 0.8 to 1. A probe across nearly the full width
        // finds it, while one of half the width, centred on 0.5, ends at 0.75 and misses it.
        tandemtrek_test::Block("Strip", Vector2(0.8f, -1), Vector2(2, 0));
        Faller("Wide", false);
        // The same again ten units to the right.
        tandemtrek_test::Block("Strip", Vector2(10.8f, -1), Vector2(12, 0));
        GravityController* narrow = Faller("Narrow", false);
        narrow->groundCheckWidthRatio = 0.5f;
        // The box now spans x 10 to 11 and its probe 10.25 to 10.75, short of the second strip at
        // 10.8.
        narrow->transform()->SetPosition(Vector3(10.5f, 0.5f, 0));
    }));
    app.Frames(3);
    auto* wide = app.Find("Wide")->GetComponent<GravityController>();
    auto* narrow = app.Find("Narrow")->GetComponent<GravityController>();
    EXPECT_TRUE(wide->IsGrounded());
    EXPECT_FALSE(narrow->IsGrounded()) << "the probe covers x 0.25 to 0.75 only";
    // One result means the strip alone. The box's own collider lies right at the probe and must
    // not be listed.
    EXPECT_EQ(wide->CheckWhereStanding().size(), 1u);
}

TEST(Gravity, OwnChildCollidersAndTriggersAreNeverGround) {
    TestApp app(tandemtrek_test::Fixture([] {
        tandemtrek_test::Block("Sensor", Vector2(0, -1), Vector2(1, 0), true);
        GravityController* self = Faller("Self", false);
        SceneObject* foot = SceneObject::Create("Foot", self->transform());
        // The foot's centre is at y 0.5 - 0.55 = -0.05, so it fills y -0.1 to 0 directly under the
        // box. Together with the sensor it gives the probe two things to find, and both must be
        // passed over.
        foot->transform()->SetLocalPosition(Vector3(0, -0.55f, 0));
        foot->AddComponent<BoxCollider2D>(Vector2(0.5f, 0.1f));
    }));
    app.Frames(3);
    EXPECT_FALSE(app.Find("Self")->GetComponent<GravityController>()->IsGrounded());
}

// A box with a weight controller and, touching its left side, a character that pushes with 2.
void BoxBesideCharacter() {
    // The three blocks share edges without overlapping: the pusher ends at x 0 where the box
    // begins, and the rider starts at y 1 on top of it. The weights 3, 1 and 4 differ, so a
    // mixed-up record would show.
    SceneObject* box = tandemtrek_test::Block("Box", Vector2(0, 0), Vector2(1, 1));
    box->AddComponent<WeightController>()->weight = 3;
    SceneObject* character = tandemtrek_test::Block("Pusher", Vector2(-1, 0), Vector2(0, 1));
    auto* weight = character->AddComponent<WeightController>();
    weight->weight = 1;
    weight->initialForce = 2;
    weight->isPlayer = true;
    // Nothing lies beneath the pusher, so its gravity is switched off to keep it level with the
    // box.
    character->AddComponent<PlayerController>()->IsGravityEnable = false;
    SceneObject* rider = tandemtrek_test::Block("Rider", Vector2(0, 1), Vector2(1, 2));
    rider->AddComponent<WeightController>()->weight = 4;
}

TEST(Weight, TouchingObjectsAreRecordedWithForceWeightAndSide) {
    TestApp app(tandemtrek_test::Fixture(BoxBesideCharacter));
    app.Frames(2);
    auto* box = app.Find("Box")->GetComponent<WeightController>();
    auto* pusher = app.Find("Pusher")->GetComponent<PlayerController>();
    // Finds a record by the name of the touching object, or returns null. The pointer leads into
    // the box's own list, so it must be fetched again after a frame has run, as is done further
    // down.
    const auto record = [box](const char* name) -> const ForceInfo* {
        for (const ForceInfo& info : box->CurrentForceInfos)
            if (info.Collider && info.Collider->sceneObject()->name == name) return &info;
        return nullptr;
    };
    ASSERT_EQ(box->CurrentForceInfos.size(), 2u);
    const ForceInfo* side = record("Pusher");
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->Force, 0) << "a character that is not controlled pushes with nothing";
    EXPECT_EQ(side->Weight, 1);
    // The side is seen from the box: the pusher stands to its left, whichever way it would push.
    EXPECT_EQ(side->Direction, Direction::Left);
    const ForceInfo* top = record("Rider");
    ASSERT_NE(top, nullptr) << "a resting object counts";
    EXPECT_EQ(top->Direction, Direction::Up);
    EXPECT_EQ(top->Weight, 4);

    // Taking control turns the force from 0 into the pusher's initialForce of 2, and the box's
    // record shows it after one frame.
    pusher->EnableControl(true);
    app.Frames(1);
    ASSERT_NE(record("Pusher"), nullptr);
    EXPECT_EQ(record("Pusher")->Force, 2);
}

class Counted : public ObjectWithCount {
  public:
    // Reports no force from characters, so nothing is taken off the count and RemainingCount must
    // equal TotalCount.
    std::int32_t GetForceFromPlayer() override { return 0; }
};

TEST(Weight, ACountedObjectStartsAtItsWeight) {
    TestApp app(tandemtrek_test::Fixture([] {
        SceneObject* box = tandemtrek_test::Block("Counted", Vector2(0, 0), Vector2(1, 1));
        SceneObject* label = SceneObject::Create("Label", box->transform());
        label->AddComponent<WorldText>();
        auto* counted = box->AddComponent<Counted>();
        // The weight is set after the component has been added, so the counts and the label text
        // must be worked out later, by the end of the first frame.
        counted->weight = 3;
        counted->initialForce = 1;
    }));
    app.Frames(1);
    auto* counted = app.Find("Counted")->GetComponent<Counted>();
    EXPECT_EQ(counted->TotalCount, 3);
    EXPECT_EQ(counted->RemainingCount, 3);
    EXPECT_EQ(counted->force, 1);
    EXPECT_EQ(app.Find("Label")->GetComponent<WorldText>()->text, "3");
}

}  // namespace
