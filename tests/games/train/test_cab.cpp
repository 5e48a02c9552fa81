// The cab: the engine and direction levers, the use button that follows the look probe, the leave
// volume that stops the engines, and the slider labels.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collider.h"
#include "engine/services/Locomotive.h"
#include "engine/services/RailTrack.h"
#include "engine/services/TrainControlPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "games/train/ControllingPP.h"
#include "games/train/ControllingSliders.h"
#include "games/train/ManagerTrain.h"
#include "tests/games/train/TrainTestSupport.h"

using namespace engine;
using Rumbleton::ManagerTrain;

namespace {

// Drives a train cab built from bare objects and checks that levers, brake, lamp, throttle and
// engines stay in step. BuildCab runs while the fixture scene is built and stores its pointers in
// the one static Cab; CabTest starts the app, runs two frames and reads the same Cab through c.
// Each test builds a new app and overwrites the pointers, so they are valid only while that test's
// app lives. The slider label tests at the end use scenes of their own or none.
struct Cab {
    Locomotive* loco = nullptr;
    TrainControlPanel* panel = nullptr;
    ManagerTrain* cab = nullptr;
};

Cab& TheCab() {
    static Cab cab;
    return cab;
}

// Sets the resting state that the tests start from: throttle slider at 0.5, brake fully on at 1,
// lamp object active and use button hidden. The levers are plain objects, since only their
// rotation is read.
void BuildCab() {
    Cab& c = TheCab();
    auto* track = SceneObject::Create("track")->AddComponent<RailTrack>();
    track->SetPoints({Vector3(0, 0, 0), Vector3(50, 0, 0), Vector3(50, 0, 50), Vector3(0, 0, 50)});
    c.loco = SceneObject::Create("train")->AddComponent<Locomotive>();
    c.loco->SetTrack(track);
    c.panel = SceneObject::Create("panel")->AddComponent<TrainControlPanel>();
    c.panel->locomotive = c.loco;
    auto* accel = SceneObject::Create("accel")->AddComponent<Slider>();
    accel->SetValue(0.5f);
    auto* brake = SceneObject::Create("brake")->AddComponent<Slider>();
    brake->SetValue(1.0f);
    c.panel->accelerationSlider = accel;
    c.panel->brakeSlider = brake;
    c.cab = SceneObject::Create("cab")->AddComponent<ManagerTrain>();
    c.cab->ControlPanel = c.panel;
    c.cab->StartEngine = SceneObject::Create("StartEngine");
    c.cab->ChangeDirection = SceneObject::Create("ChangeDirection");
    c.cab->IndicateurStop = SceneObject::Create("IndicateurStop");
    SceneObject* button = SceneObject::Create("CabUseButton");
    c.cab->UseButton = button->AddComponent<Button>();
    button->SetActive(false);
}

class CabTest : public ::testing::Test {
  protected:
    CabTest() : app(train_test::Fixture(BuildCab)) { app.Frames(2); }

    // Compares rotations instead of Euler angles, because several angle sets describe one
    // rotation: -185.608 and 174.392 degrees about an axis are the same turn.
    static float EulerGap(SceneObject* lever, float x, float y, float z) {
        return Quaternion::Angle(lever->transform()->localRotation(), Quaternion::Euler(x, y, z));
    }

    testing_support::TestApp app;
    Cab& c = TheCab();
};

}  // namespace

TEST_F(CabTest, TheEngineLeverSwitchesEngineBrakeAndLampAndTheDirectionLeverTheThrottle) {
    // StartTrain is a toggle, so the first call must release the brake and put the lamp out, and
    // the second must undo both.
    c.cab->StartTrain();
    EXPECT_TRUE(c.cab->RunTrain);
    EXPECT_LT(EulerGap(c.cab->StartEngine.get(), 0, 62.887f, 0), 0.01f);
    EXPECT_EQ(c.panel->brakeSlider->value(), 0.0f);
    EXPECT_FALSE(c.cab->IndicateurStop->activeSelf());
    EXPECT_TRUE(c.loco->enginesOn());
    c.cab->StartTrain();
    EXPECT_LT(EulerGap(c.cab->StartEngine.get(), 0, -24.024f, 0), 0.01f);
    EXPECT_EQ(c.panel->brakeSlider->value(), 1.0f);
    EXPECT_TRUE(c.cab->IndicateurStop->activeSelf());
    EXPECT_FALSE(c.loco->enginesOn());

    // The throttle slider moves between its resting 0.5 and 1, so the second press returns it to
    // the middle, not to 0.
    c.cab->ChangeDirectionTrain();
    EXPECT_EQ(c.panel->accelerationSlider->value(), 1.0f);
    EXPECT_LT(EulerGap(c.cab->ChangeDirection.get(), -91.485f, 0, 90), 0.01f);
    c.cab->ChangeDirectionTrain();
    EXPECT_EQ(c.panel->accelerationSlider->value(), 0.5f);
    EXPECT_LT(EulerGap(c.cab->ChangeDirection.get(), -185.608f, 0, 90), 0.01f);
}

TEST_F(CabTest, TheUseButtonFollowsTheProbeAndKeepsOneListener) {
    Button* button = c.cab->UseButton.get();
    c.cab->TriggerEngine = true;
    app.Frames(3);
    EXPECT_TRUE(button->sceneObject()->activeSelf()) << "looking at the engine lever";
    // The count matters more than the press below: a listener added on each of the three frames
    // would toggle RunTrain three times and still leave it true.
    EXPECT_EQ(button->onClick.listenerCount(), 1u);
    button->onClick.Invoke();
    EXPECT_TRUE(c.cab->RunTrain) << "one press, one turn";
    app.Frames(3);
    EXPECT_TRUE(button->sceneObject()->activeSelf()) << "the probe keeps its values on a miss";

    // The probe moves straight from one lever to the other, without a frame in which neither is
    // seen, so the old listener has to be replaced while the button stays in use.
    c.cab->TriggerEngine = false;
    c.cab->TriggerDirection = true;
    app.Frames(1);
    button->onClick.Invoke();
    EXPECT_TRUE(c.cab->ChangeDirect);
    EXPECT_TRUE(c.cab->RunTrain) << "the engine lever is not bound any more";

    c.cab->TriggerDirection = false;
    app.Frames(1);
    EXPECT_FALSE(button->sceneObject()->activeSelf()) << "an untagged hit";
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
    button->onClick.Invoke();
    EXPECT_TRUE(c.cab->ChangeDirect) << "a dead button";
}

TEST_F(CabTest, LeavingTheTrainStopsTheEnginesAndTheNextPressLeavesThemOff) {
    auto* volume = SceneObject::Create("leave")->AddComponent<Rumbleton::ControllingPP>();
    volume->ControllerTrain = c.loco;
    SceneObject* stranger = SceneObject::Create("stranger");
    auto* strangerCollider = stranger->AddComponent<BoxCollider>(Vector3::one);
    SceneObject* player = SceneObject::Create("player");
    player->tag = "Player";
    auto* playerCollider = player->AddComponent<BoxCollider>(Vector3::one);

    c.cab->StartTrain();
    ASSERT_TRUE(c.loco->enginesOn());
    // The overlap callbacks are called directly, so the test does not depend on the physics step
    // or on where the objects stand.
    volume->OnOverlapBegin(playerCollider);
    volume->OnOverlapEnd(strangerCollider);
    EXPECT_TRUE(c.loco->enginesOn()) << "only the player's leaving counts";
    volume->OnOverlapEnd(playerCollider);
    EXPECT_FALSE(c.loco->enginesOn());
    EXPECT_TRUE(c.cab->RunTrain) << "the lever stays where it was";
    EXPECT_FALSE(c.cab->IndicateurStop->activeSelf());

    // The lever still reads on although the engines are off. This press turns it off, and the
    // engines must follow the lever's new state; merely flipping them would start the train with
    // the lever off.
    c.cab->StartTrain();
    EXPECT_FALSE(c.cab->RunTrain);
    EXPECT_TRUE(c.cab->IndicateurStop->activeSelf());
    EXPECT_FALSE(c.loco->enginesOn()) << "an \"off\" lever never runs the engine";
    c.cab->StartTrain();
    EXPECT_TRUE(c.loco->enginesOn()) << "and the next press starts it again";
}

TEST_F(CabTest, MissingReferencesAreWarnedAndSkipped) {
    // Without a panel StartTrain must give up before it flips RunTrain, or the lever would claim a
    // running engine.
    c.cab->ControlPanel = nullptr;
    c.cab->StartTrain();
    c.cab->ChangeDirectionTrain();
    EXPECT_FALSE(c.cab->RunTrain);
    EXPECT_TRUE(app.log().Contains("ManagerTrain: no control panel; the engine lever does nothing"));
    // With a lever in view the cab would normally show and bind the button; the test passes if two
    // frames run without one.
    c.cab->UseButton = nullptr;
    c.cab->TriggerEngine = true;
    app.Frames(2);
}

TEST(ControllingSlidersTest, LabelsAreWholePercentagesInSinglePrecision) {
    // The percentage is cut, not rounded: 0.756 gives 75.6 and reads 75. The 0.29 row depends on
    // float arithmetic, where the product rounds to exactly 29; the same float multiplied in
    // double stays just below and would read 28.
    const std::pair<float, const char*> rows[] = {
        {0.756f, "75"}, {1.0f, "100"}, {0.0f, "0"}, {0.999f, "99"}, {0.29f, "29"}};
    for (const auto& [value, label] : rows)
        EXPECT_EQ(Rumbleton::ControllingSliders::Label(value), label) << value;
}

TEST(ControllingSlidersTest, TheLabelFollowsItsSliderEveryFrame) {
    // Static, so that the build lambda can fill them without capturing anything.
    static Text* label = nullptr;
    static Slider* slider = nullptr;
    testing_support::TestApp app(train_test::Fixture([] {
        SceneObject* object = SceneObject::Create("accel");
        slider = object->AddComponent<Slider>();
        label = SceneObject::Create("value")->AddComponent<Text>();
        object->AddComponent<Rumbleton::ControllingSliders>()->Value = label;
    }));
    app.Frames(2);
    slider->SetValue(0.756f);
    app.Frames(1);
    EXPECT_EQ(label->text, "75");
}
