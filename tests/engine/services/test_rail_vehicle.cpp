// The rail-vehicle stand-in: the track's arc length and samples, the locomotive's traction, brake
// and coasting, the control panel's sliders and engine switch, and a rider carried by the cars.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CharacterCapsule.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/services/Locomotive.h"
#include "engine/services/RailTrack.h"
#include "engine/services/TrainControlPanel.h"
#include "engine/ui/Slider.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// A circle of `radius` round the origin through `count` points.
std::vector<Vector3> Circle(float radius, int count) {
    // The points are spread evenly and the first is not repeated at the end, so closing the loop
    // is left to the track. With a count of 12 they lie 30 degrees apart, the last at 330 degrees.
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * math::PI * static_cast<float>(i) / static_cast<float>(count);
        points.emplace_back(radius * std::cos(a), 0.0f, radius * std::sin(a));
    }
    return points;
}

// Puts a locomotive with one wagon on a closed circular track. The engine is a member, so it is up
// before the constructor body installs physics and creates scene objects. The other members are
// plain pointers to objects made through the scene, and the fixture deletes none of them.
class RailVehicleTest : public ::testing::Test {
  protected:
    RailVehicleTest() {
        Physics3D::Install();
        track = SceneObject::Create("track")->AddComponent<RailTrack>();
        track->SetPoints(Circle(55.7f, 12));
        SceneObject* cab = SceneObject::Create("cab");
        loco = cab->AddComponent<Locomotive>();
        loco->SetTrack(track);
        wagon = SceneObject::Create("wagon")->transform();
        // The wagon trails by 8 units of arc length, the offset that the coasting test subtracts
        // from the locomotive's distance.
        loco->AddCar(wagon, 8.0f);
    }

    testing_support::BareEngine engine;
    RailTrack* track = nullptr;
    Locomotive* loco = nullptr;
    Transform* wagon = nullptr;
};

}  // namespace

TEST_F(RailVehicleTest, TheTrackIsMeasuredByArcLengthAndWrapsRoundTheLoop) {
    const float circumference = 2.0f * math::PI * 55.7f;
    // The circumference is about 350, so the tolerance is about 0.7. Straight lines between the 12
    // points would add up to only about 346, so this passes only if the track curves between its
    // points.
    EXPECT_NEAR(track->length(), circumference, circumference * 0.002f);
    for (float s : {0.0f, 40.0f, 175.0f, 300.0f}) {
        const TrackPoint p = track->Sample(s);
        EXPECT_NEAR(p.position.magnitude(), 55.7f, 0.2f) << s;
        // The tangent of a circle is square to its radius.
        EXPECT_NEAR(Vector3::Dot(p.tangent, p.position.normalized()), 0.0f, 0.02f) << s;
        // One lap further on and one lap back must land on the same place, which covers distances
        // past the end as well as negative ones.
        EXPECT_NEAR(Vector3::Distance(p.position, track->Sample(s + track->length()).position), 0.0f, 1e-2f);
        EXPECT_NEAR(Vector3::Distance(p.position, track->Sample(s - track->length()).position), 0.0f, 1e-2f);
    }
    // Equal distances are equal chords, wherever they start on the loop.
    EXPECT_NEAR(Vector3::Distance(track->Sample(0.0f).position, track->Sample(10.0f).position),
                Vector3::Distance(track->Sample(200.0f).position, track->Sample(210.0f).position), 0.02f);

    // Two points make no loop: the length stays zero and a sample at any distance falls back to
    // the first point. The NaN sample below is taken on the proper track and must still give a
    // finite position.
    RailTrack* tooShort = SceneObject::Create("short")->AddComponent<RailTrack>();
    tooShort->SetPoints({Vector3(1.0f, 2.0f, 3.0f), Vector3(4.0f, 2.0f, 3.0f)});
    EXPECT_EQ(tooShort->length(), 0.0f);
    EXPECT_EQ(tooShort->Sample(12.0f).position, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(std::isfinite(track->Sample(std::nanf("")).position.x));
}

// Each row sets the controls, runs for its time and checks the signed end speed. The magnitude of
// the speed must also never drop on the way, so a train that overshoots and settles back would
// fail even with the right final speed.
TEST_F(RailVehicleTest, EnginesThrottleAndBrakeTable) {
    // Speeds are signed, negative meaning backwards, and a row with both bounds at zero also
    // demands that the train has not moved at all.
    struct Row {
        const char* name;
        bool engines;
        float brake;
        float throttle;
        float seconds;
        float minSpeed, maxSpeed;
    };
    const Row rows[] = {
        {"engines off: a standing train stays", false, 0.0f, 1.0f, 2.0f, 0.0f, 0.0f},
        {"brake 1 holds the train", true, 1.0f, 1.0f, 2.0f, 0.0f, 0.0f},
        {"full ahead", true, 0.0f, 1.0f, 2.0f, 3.5f, 4.0f},
        {"0.5 is neutral", true, 0.0f, 0.5f, 2.0f, 0.0f, 0.0f},
        {"below 0.5 runs backwards", true, 0.0f, 0.0f, 2.0f, -4.0f, -3.5f},
        {"top speed", true, 0.0f, 1.0f, 30.0f, 10.0f, 10.0f},
    };
    for (const Row& row : rows) {
        // All rows share one locomotive, and the neutral row follows one that ends at nearly 4
        // units per second. Its zero speed and zero distance hold only if this call clears the
        // motion as well as the position.
        loco->PlaceAt(0.0f);
        loco->SetEnginesOn(row.engines);
        loco->SetBrake(row.brake);
        loco->SetThrottle(row.throttle);
        float last = 0.0f;
        bool monotonic = true;
        // Two seconds become 120 frames, run one at a time so that the speed can be compared after
        // each of them.
        for (int i = 0; i < static_cast<int>(row.seconds * 60.0f); ++i) {
            engine.Frames(1);
            // Absolute values let the backwards row count as speeding up, and the small margin
            // absorbs float rounding once the speed levels off.
            if (std::fabs(loco->speed()) + 1e-6f < std::fabs(last)) monotonic = false;
            last = loco->speed();
        }
        EXPECT_GE(loco->speed(), row.minSpeed - 1e-3f) << row.name;
        EXPECT_LE(loco->speed(), row.maxSpeed + 1e-3f) << row.name;
        EXPECT_TRUE(monotonic) << row.name;
        if (row.maxSpeed == 0.0f && row.minSpeed == 0.0f) {
            EXPECT_EQ(loco->distance(), 0.0f) << row.name;
        }
    }
}

TEST_F(RailVehicleTest, StoppedEnginesCoastAndTheBrakeNeverReversesTheTrain) {
    loco->SetEnginesOn(true);
    loco->SetBrake(0.0f);
    loco->SetThrottle(1.0f);
    engine.Seconds(3.0f);
    const float cruising = loco->speed();
    // Guards the comparisons below, which need a train that is well under way. The table above
    // shows 3.5 to 4 after two seconds, so three seconds of the same pull pass 5.
    ASSERT_GT(cruising, 5.0f);
    loco->SetEnginesOn(false);
    engine.Seconds(1.0f);
    EXPECT_GT(loco->speed(), 0.0f) << "coasts";
    EXPECT_LT(loco->speed(), cruising) << "slows";
    loco->SetBrake(0.5f);
    // The run goes on after the train has stopped, so a brake that kept subtracting speed would
    // show up as a negative value instead of an exact zero.
    engine.Seconds(5.0f);
    EXPECT_EQ(loco->speed(), 0.0f) << "stops, never backwards";
    // The cars stay on the track behind the locomotive.
    EXPECT_NEAR(Vector3::Distance(wagon->position(), track->Sample(loco->distance() - 8.0f).position), 0.0f,
                1e-3f);
    EXPECT_NEAR(Vector3::Distance(loco->transform()->position(), track->Sample(loco->distance()).position),
                0.0f, 1e-3f);
}

// The panel copies the slider values during a frame, so each change needs one frame before the
// locomotive shows it. The engine switch takes effect inside the call.
TEST_F(RailVehicleTest, ThePanelReadsBothSlidersEveryFrameAndSwitchesTheEngine) {
    auto* panel = SceneObject::Create("panel")->AddComponent<TrainControlPanel>();
    panel->locomotive = loco;
    panel->accelerationSlider = SceneObject::Create("accel")->AddComponent<Slider>();
    panel->brakeSlider = SceneObject::Create("brake")->AddComponent<Slider>();
    panel->accelerationSlider->SetValue(0.5f);
    panel->brakeSlider->SetValue(1.0f);
    engine.Frames(1);
    EXPECT_EQ(loco->throttle(), 0.5f);
    EXPECT_EQ(loco->brake(), 1.0f);
    // Both sliders move, in opposite directions, so a value read only once or taken from the wrong
    // slider would be noticed.
    panel->accelerationSlider->SetValue(1.0f);
    panel->brakeSlider->SetValue(0.0f);
    engine.Frames(1);
    EXPECT_EQ(loco->throttle(), 1.0f);
    EXPECT_EQ(loco->brake(), 0.0f);

    EXPECT_FALSE(loco->enginesOn());
    panel->ToggleEngine();
    EXPECT_TRUE(loco->enginesOn());
    panel->ToggleEngine();
    EXPECT_FALSE(loco->enginesOn());

    // A panel without a locomotive must survive both the switch and its per-frame update; reaching
    // the end of the test is the check.
    panel->locomotive = nullptr;
    panel->ToggleEngine();
    engine.Frames(1);
}

namespace {

// Counts only colliders whose object is tagged Player, so an overlap ending with the ground or a
// car does not disturb the result.
class ExitCount : public Component {
  public:
    int exits = 0;
    void OnOverlapEnd(Collider* other) override {
        if (other->sceneObject()->tag == "Player") ++exits;
    }
};

// Presses the capsule down at 2 units per second, about 0.03 a frame at 60 frames per second, to
// keep it in contact with the floor. It adds no sideways movement, so any travel has to come from
// the car beneath.
class StandStill : public Component {
  public:
    void OnFrame() override {
        GetComponent<CharacterCapsule>()->Move(Vector3(0.0f, -2.0f * Time::deltaTime(), 0.0f));
    }
};

}  // namespace

// The rider must be carried by the moving car without slipping on it or dropping out of the
// trigger volume that travels along.
TEST_F(RailVehicleTest, ARiderStandingOnACarMovesWithTheTrainAndNeverLeavesItsVolume) {
    SceneObject* ground = SceneObject::Create("ground");
    ground->transform()->SetPosition(Vector3(0.0f, -1.0f, 0.0f));
    ground->AddComponent<BoxCollider>(Vector3(300.0f, 1.0f, 300.0f));
    loco->sceneObject()->AddComponent<BoxCollider>(Vector3(3.0f, 1.0f, 6.0f));
    loco->sceneObject()->AddComponent<Body3D>()->SetBodyType(BodyType::Kinematic);
    SceneObject* volume = SceneObject::Create("volume", loco->transform());
    // The car's top is 0.5 above its centre. A volume 2 high centred at 1.5 therefore spans 0.5 to
    // 2.5, resting on the roof with room for the 1.8 high rider.
    volume->transform()->SetLocalPosition(Vector3(0.0f, 1.5f, 0.0f));
    volume->AddComponent<BoxCollider>(Vector3(3.0f, 2.0f, 6.0f))->SetIsTrigger(true);
    auto* exits = volume->AddComponent<ExitCount>();
    engine.Frames(2);

    SceneObject* rider = SceneObject::Create("rider");
    rider->tag = "Player";
    // Half the car's height, then half the capsule's 0.9 plus a gap of 0.01, so the rider starts
    // just clear of the roof instead of inside it. The downward moves close the gap within the ten
    // frames below.
    rider->transform()->SetPosition(loco->transform()->position() + Vector3(0.0f, 0.5f + 0.91f, 0.0f));
    auto* capsule = rider->AddComponent<CharacterCapsule>(0.35f, 1.8f);
    rider->AddComponent<StandStill>();
    engine.Frames(10);
    ASSERT_TRUE(capsule->isGrounded());

    loco->SetEnginesOn(true);
    loco->SetBrake(0.0f);
    loco->SetThrottle(1.0f);
    engine.Seconds(3.0f);
    // Measured in the locomotive's own space, so the rider has to follow its turning along the
    // curve as well as its travel. The world position taken next proves that the rider really
    // moved.
    const Vector3 local = loco->transform()->InverseTransformPoint(rider->transform()->position());
    const Vector3 start = rider->transform()->position();
    engine.Seconds(1.0f);
    EXPECT_GT(Vector3::Distance(rider->transform()->position(), start), 5.0f);
    EXPECT_LT(
        Vector3::Distance(loco->transform()->InverseTransformPoint(rider->transform()->position()), local),
        0.05f);
    // Even a brief exit followed by a return would be counted here, which the position checks
    // could miss.
    EXPECT_EQ(exits->exits, 0);
}
