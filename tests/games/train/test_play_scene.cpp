// The train game as a player meets it: from the hub card through the menu's ad and the loading
// scene into the round, the levers turned by looking at them and pressing the use key, a ride, the
// gun manned and fired, the game over with its one ad, and the way back to the menu and the hub; a
// standing train whose rider the spider bites to death; the same run twice gives the same log.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/services/AdService.h"
#include "engine/services/Locomotive.h"
#include "engine/services/TrainControlPanel.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Slider.h"
#include "games/train/ContainerAnimation.h"
#include "games/train/GunController.h"
#include "games/train/ManagerTrain.h"
#include "games/train/ManagerTurret.h"
#include "games/train/RumbletonScenes.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/PlayerStats.h"
#include "tests/games/train/TrainTestSupport.h"

using namespace engine;
using testing_support::TestApp;

namespace {

// A fixed seed and clock make each run repeatable, which the last test in this file depends on.
// The scene is given by its build index as text.
TestApp::Settings AtHub() {
    TestApp::Settings settings;
    settings.options.scene = "1";
    settings.options.seed = 7;
    settings.options.now = train_test::kAfterUnlock;
    return settings;
}

TestApp::Settings InRound() {
    TestApp::Settings settings = AtHub();
    settings.options.scene = "22";
    return settings;
}

bool At(const char* scene) {
    return train_test::ActiveScene() == scene;
}

// False both for a hidden object and for a name that is not found, so a misspelt name would pass
// an EXPECT_FALSE. The tests mostly pair it with a check that the same name is shown at another
// moment.
bool Shown(const char* name) {
    SceneObject* object = SceneObject::Find(name);
    return object && object->activeInHierarchy();
}

SceneObject* Player() {
    return SceneObject::FindWithTag("Player");
}

// Turns the view toward a world point, as the mouse would.
void LookAt(Vector3 target) {
    auto* controller = Player()->GetComponent<MossgateFPS::FPSController>();
    const Transform* eye = Camera::main()->transform();
    // The direction is taken from the eye, not the feet, and turned into the player's own axes. It
    // has to be of unit length for the arcsine below.
    const Vector3 local =
        Player()->transform()->InverseTransformDirection(target - eye->position()).normalized();
    // Yaw is measured from local forward toward local right: a direction of (1, 0, 1) before
    // normalizing gives atan2 of equal parts, 45 degrees, and a pitch of 0.
    const float yaw = std::atan2(local.x, local.z) * math::Rad2Deg;
    const float pitch = std::asin(local.y) * math::Rad2Deg;
    // Overwrites the controller's accumulated angles instead of adding to them, so the result does
    // not depend on where the view was. Clearing the smoothed movement keeps leftover motion from
    // carrying the view past the target. Callers run a few frames before relying on the new view.
    controller->_mouseAbsolute = Vector2(yaw, pitch);
    controller->_smoothMouse = Vector2::zero;
}

// The frame after each change lets the game see the key down and then up, so two taps in a row
// count as two presses.
void Tap(TestApp& app, KeyCode key) {
    app.Key(key, true);
    app.Frames(1);
    app.Key(key, false);
    app.Frames(1);
}

Rumbleton::ManagerTrain* Cab() {
    return FindFirst<Rumbleton::ManagerTrain>();
}

// Looks at both levers in turn and presses the use key at each.
void StartTheTrain(TestApp& app) {
    // The use key acts on the lever being looked at, so each lever is looked at, confirmed through
    // its trigger flag, and only then pressed.
    LookAt(Cab()->StartEngine->transform()->position());
    app.Frames(3);
    // A failed ASSERT in a helper returns from the helper alone. The calling test goes on, and its
    // later checks fail in turn.
    ASSERT_TRUE(Cab()->TriggerEngine);
    ASSERT_TRUE(Shown("CabUseButton"));
    Tap(app, KeyCode::F);
    LookAt(Cab()->ChangeDirection->transform()->position());
    app.Frames(3);
    ASSERT_TRUE(Cab()->TriggerDirection);
    Tap(app, KeyCode::F);
    EXPECT_TRUE(Cab()->RunTrain);
    EXPECT_TRUE(Cab()->ChangeDirect);
    // Faces the rider straight ahead again, away from the levers. The ride test walks backward
    // from this pose.
    LookAt(Player()->transform()->position() + Player()->transform()->forward() * 10.0f);
}

// From the hub card through the menu, its ad and the loading scene to the round's first frames.
void EnterFromTheHub(TestApp& app) {
    app.Frames(3);
    ASSERT_TRUE(app.Press("buttonRumbleton"));
    ASSERT_TRUE(app.Until([] { return At("MainMenuRumbleton"); }, 3));
    app.Frames(2);
    ASSERT_TRUE(app.Press("PLAY"));
    // The panel appears only after the menu's ad has answered, hence the longer limit than for a
    // plain change of scene.
    ASSERT_TRUE(app.Until([] { return Shown("NewGamePanel"); }, 10));
    ASSERT_TRUE(app.Press("START"));
    ASSERT_TRUE(app.Until([] { return At("LoadingScreenRumbleton"); }, 10));
    ASSERT_TRUE(app.Until([] { return At("GamePlayRumbleton"); }, 12));
    EXPECT_EQ(Prefs::GetInt("Scene"), 22);
    app.Frames(2);
}

}  // namespace

TEST(PlayScene, TheStartUpCheckFindsThePlaySceneAtItsIndex) {
    TestApp app(AtHub());
    EXPECT_TRUE(Rumbleton::CheckPlaySceneIndex());
    // Registering another scene at 22 replaces the play scene there and makes the same check fail.
    // The single error counted below also shows that the first, passing check logged none.
    Scenes::Register(22, "Elsewhere", [] {});
    EXPECT_FALSE(Rumbleton::CheckPlaySceneIndex());
    const auto errors = app.log().texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("build index 22 holds \"Elsewhere\""), std::string::npos) << errors[0];
}

TEST(PlayScene, FromTheHubThroughARideTheGunAndGameOverBackToTheHub) {
    TestApp app(AtHub());
    EnterFromTheHub(app);
    EXPECT_TRUE(Shown("IntroGamePlay"));
    EXPECT_FALSE(Shown("GamePlay"));
    ASSERT_TRUE(app.Press("SKIP"));
    app.Frames(2);
    EXPECT_FALSE(Shown("IntroGamePlay"));
    ASSERT_TRUE(Shown("GamePlay"));
    ASSERT_NE(Player(), nullptr);

    StartTheTrain(app);
    Locomotive* train = FindFirst<Locomotive>();
    EXPECT_TRUE(train->enginesOn());
    const Vector3 trainStart = train->transform()->position();
    const Vector3 riderStart = Player()->transform()->position();
    app.Seconds(5);
    // Train and rider are measured separately: a train that slid out from under its rider would
    // pass the first check and fail the second.
    EXPECT_GT(Vector3::Distance(train->transform()->position(), trainStart), 20.0f);
    EXPECT_GT(Vector3::Distance(Player()->transform()->position(), riderStart), 20.0f);
    EXPECT_TRUE(train->enginesOn()) << "the rider stayed on the train";

    // Back along the cab, over the coupling plate, to the gun on the wagon.
    app.Key(KeyCode::S, true);
    // The result is kept and asserted only after the key is released, so S is not still held down
    // when the test ends early or moves on to the gun.
    const bool reached = app.Until([] { return Shown("GunButton"); }, 6);
    app.Key(KeyCode::S, false);
    ASSERT_TRUE(reached);
    app.Frames(2);
    Tap(app, KeyCode::F);
    auto* gun = FindFirst<Rumbleton::GunController>();
    EXPECT_TRUE(gun->UsingGun);
    EXPECT_FALSE(Player()->GetComponent<MossgateFPS::FPSController>()->enabled());
    EXPECT_TRUE(Shown("CameraShootel"));
    // O switches firing on and off, so the second tap below is needed to stop it. In just over a
    // second at least four bullets must have gathered under the container.
    Tap(app, KeyCode::O);
    app.Seconds(1.05f);
    auto* turret = FindFirst<Rumbleton::ManagerTurret>();
    EXPECT_TRUE(turret->Shooting);
    EXPECT_GE(turret->ContainerBullet->childCount(), 4);
    Tap(app, KeyCode::O);

    // Ride out the round: the game-over screen comes once, with one ad.
    AdService::ClearCalls();
    // The menu's ad has already logged an answer and the log is not cleared, so the later count is
    // compared with this one. The service's calls were cleared above and can be compared with 1
    // directly.
    const int shownBefore = app.log().Count("Show Ads") + app.log().Count("No Show Ads");
    ASSERT_TRUE(app.Until([] { return Shown("GameOver"); }, 200));
    EXPECT_FALSE(Shown("IUPrincepal"));
    EXPECT_FALSE(Shown("Spider"));
    // Stays on the game-over screen long enough for a second ad to be requested, if one were going
    // to be.
    app.Seconds(8);
    EXPECT_EQ(AdService::CountCalls("showRewardedVideo"), 1);
    EXPECT_EQ(app.log().Count("Show Ads") + app.log().Count("No Show Ads"), shownBefore + 1);

    ASSERT_TRUE(app.Press("GameOverMenu"));
    ASSERT_TRUE(app.Until([] { return At("MainMenuRumbleton"); }, 3));
    app.Frames(2);
    ASSERT_TRUE(app.Press("QUIT"));
    ASSERT_TRUE(app.Until([] { return At("MainScene"); }, 3));
    // Time settings are global and would follow the player into the hub, so leaving the game has
    // to put them back.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST(PlayScene, EachLeverAnswersALookAtItsKnobAndAlongItsHandle) {
    TestApp app(InRound());
    app.Frames(2);
    ASSERT_TRUE(app.Press("SKIP"));
    app.Frames(3);
    Rumbleton::ManagerTrain* cab = Cab();
    for (SceneObject* lever : {cab->StartEngine.get(), cab->ChangeDirection.get()}) {
        // Distances along the lever's own up axis, from its origin outward. TransformPoint turns
        // them into world points, so the test holds however the lever is tilted.
        for (float along : {0.0f, 0.4f, 0.6f, 0.8f}) {
            SCOPED_TRACE(lever->name + " at " + std::to_string(along));
            // Look up into the open first: the probe keeps what it saw last when its ray meets nothing.
            LookAt(Player()->transform()->position() + Vector3(0, 20, 0));
            app.Frames(3);
            // Both flags are cleared by hand so that one left over from the previous pass cannot
            // satisfy the checks. After the look, only the flag of this lever may be set.
            cab->TriggerEngine = false;
            cab->TriggerDirection = false;
            LookAt(lever->transform()->TransformPoint(Vector3(0, along, 0)));
            app.Frames(3);
            EXPECT_EQ(cab->TriggerEngine, lever == cab->StartEngine.get());
            EXPECT_EQ(cab->TriggerDirection, lever == cab->ChangeDirection.get());
            EXPECT_TRUE(Shown("CabUseButton"));
        }
    }
}

TEST(PlayScene, TheIntroPanelComesAtEighteenSecondsAndTheRoundStartsAtTwenty) {
    TestApp app(InRound());
    // Times are counted from here and not from zero, as the clock may already have moved while the
    // app started.
    const float start = Time::time();
    auto* container = FindFirst<Rumbleton::ContainerAnimation>();
    ASSERT_NE(container, nullptr);
    Animator* panel = container->UI.get();
    ASSERT_NE(panel, nullptr);
    // The results of these waits are not checked. Each one only brings the clock to just before or
    // just after a change, and the expectations that follow judge the scene at that moment.
    app.Until([start] { return Time::time() - start >= 17.99f; }, 20);
    EXPECT_FALSE(panel->GetCurrentAnimatorStateInfo(0).IsName("ComePanel"));
    EXPECT_EQ(panel->transform()->localScale().x, 0.0f);
    app.Until([start] { return Time::time() - start >= 18.05f; }, 1);
    EXPECT_TRUE(panel->GetCurrentAnimatorStateInfo(0).IsName("ComePanel"));
    // Half a second is enough for the panel to grow from a scale of 0 to full size.
    app.Seconds(0.5f);
    EXPECT_NEAR(panel->transform()->localScale().x, 1.0f, 0.01f);
    app.Until([start] { return Time::time() - start >= 19.95f; }, 2);
    EXPECT_TRUE(Shown("IntroGamePlay"));
    EXPECT_FALSE(Shown("GamePlay"));
    app.Until([start] { return Time::time() - start >= 20.05f; }, 1);
    EXPECT_FALSE(Shown("IntroGamePlay"));
    EXPECT_TRUE(Shown("GamePlay"));
    EXPECT_TRUE(Shown("GamePanel"));
}

TEST(PlayScene, ARiderOnAStandingTrainIsBittenToDeath) {
    TestApp app(InRound());
    app.Frames(2);
    ASSERT_TRUE(app.Press("SKIP"));
    app.Frames(2);
    auto* stats = Player()->GetComponent<MossgateFPS::PlayerStats>();
    // No lever has been touched, so the train stands still and the spider can reach the rider. The
    // first drop below 100 marks the first bite, and death is timed from there.
    ASSERT_TRUE(app.Until([stats] { return stats->health < 100; }, 40));
    const float firstBite = Time::time();
    ASSERT_TRUE(app.Until([] { return MossgateFPS::PlayerStats::isPlayerDead; }, 20));
    EXPECT_LT(Time::time() - firstBite, 10.0f) << "the spider keeps biting a rider it stands by";
    app.Frames(2);
    EXPECT_TRUE(Shown("GameOver"));
    EXPECT_FALSE(Shown("IUPrincepal"));
    // Find passes over hidden objects, so a null result is how the spider's absence shows.
    EXPECT_EQ(SceneObject::Find("Spider"), nullptr) << "hidden";
    EXPECT_TRUE(Shown("GameOverRetry"));
}

TEST(PlayScene, PauseAndRetryFromTheRound) {
    TestApp app(InRound());
    app.Frames(2);
    ASSERT_TRUE(app.Press("SKIP"));
    app.Frames(2);
    ASSERT_TRUE(app.Press("PauseButton"));
    app.Frames(1);
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_FALSE(Shown("GamePanel"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(app.Press("RESUME"));
    app.Frames(1);
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_TRUE(Shown("GamePanel"));
    ASSERT_TRUE(app.Press("PauseButton"));
    app.Frames(1);
    ASSERT_TRUE(app.Press("RETRY"));
    // SKIP hid the intro earlier, so seeing it again means the scene really started over. Retry is
    // pressed while time is stopped, and the new round must not inherit the zero time scale.
    ASSERT_TRUE(app.Until([] { return Shown("IntroGamePlay"); }, 2));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST(PlayScene, TheSameSeedGivesTheSameLogTwice) {
    // Each call builds its own app and destroys it on return, so the second run starts from the
    // hub with nothing of the first still running.
    auto run = [] {
        TestApp app(AtHub());
        EnterFromTheHub(app);
        // EXPECT is used because ASSERT returns without a value, which a lambda that returns the
        // lines cannot do.
        EXPECT_TRUE(app.Press("SKIP"));
        app.Frames(2);
        StartTheTrain(app);
        app.Seconds(25);
        std::vector<std::string> lines = app.log().texts();
        // The rider's position and health are added as text, so a difference between the runs that
        // never reached the log is still caught.
        lines.push_back(std::to_string(Player()->transform()->position().x));
        lines.push_back(std::to_string(Player()->GetComponent<MossgateFPS::PlayerStats>()->health));
        return lines;
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first, second);
}
