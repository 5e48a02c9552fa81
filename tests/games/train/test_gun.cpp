// The gun seat: the take-the-gun button keeps one listener, manning turns the player's controller
// off and the gun camera on, the gun aims where the pointer points, and a dead player's
// controller stays off.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "games/train/GunController.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/PlayerRig.h"
#include "kits/shooter/player/PlayerStats.h"
#include "tests/games/train/TrainTestSupport.h"

using namespace engine;
using Rumbleton::GunController;

namespace {

// Lays out the smallest scene the gun needs: ground, a player rig without body or HUD, and a seat
// wired by hand. The camera and the button both start hidden, so a test that finds them shown
// knows the gun turned them on.
void BuildSeat() {
    SceneObject* ground = SceneObject::Create("Ground");
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>(Vector3(50, 1, 50));
    MossgateFPS::PlayerRigOptions options;
    options.position = Vector3(0, 1, -10);
    options.body = false;
    options.hud = false;
    MossgateFPS::PlayerRig rig = MossgateFPS::BuildPlayerRig(options);
    rig.stats->useConsumeSystem = false;

    SceneObject* seat = SceneObject::Create("GunSeat");
    auto* gun = seat->AddComponent<GunController>();
    gun->PlayerObejct = rig.controller;
    SceneObject* camera = SceneObject::Create("CameraShootel");
    camera->transform()->SetPosition(Vector3(0, 2, 0));
    auto* view = camera->AddComponent<Camera>();
    view->orthographic = false;
    view->depth = 5;
    camera->SetActive(false);
    gun->CameraShootel = camera;
    gun->Gun = SceneObject::Create("Gun")->transform();
    // Any non-zero roll will do here. The aiming test expects the same 7 in CurrentRotation.z and
    // in its target rotation, which a gun that ignored ValueZ would miss.
    gun->ValueZ = 7.0f;
    SceneObject* button = SceneObject::Create("TakeGun");
    gun->ButtonToActivate = button->AddComponent<Button>();
    button->SetActive(false);
}

class GunTest : public ::testing::Test {
  protected:
    // The fixture builds the scene first, and a few frames run before the lookups. The two raw
    // pointers are borrowed from that scene and are valid only while app lives.
    GunTest() : app(train_test::Fixture(BuildSeat)) {
        app.Frames(3);
        gun = FindFirst<GunController>();
        player = SceneObject::FindWithTag("Player")->GetComponent<Collider>();
    }
    testing_support::TestApp app;
    GunController* gun = nullptr;
    Collider* player = nullptr;
};

}  // namespace

TEST_F(GunTest, OnePressMansTheGunWithOneListenerAndLeavingKeepsItManned) {
    Button* button = gun->ButtonToActivate.get();
    gun->OnOverlapBegin(player);
    gun->OnOverlapEnd(player);
    EXPECT_FALSE(button->sceneObject()->activeSelf());
    // The second entry is the point of this sequence: a gun that added a listener on each overlap
    // without removing the old one would count 2 here, and one press would then toggle the gun
    // twice.
    gun->OnOverlapBegin(player);
    EXPECT_TRUE(button->sceneObject()->activeSelf());
    EXPECT_EQ(button->onClick.listenerCount(), 1u);
    button->onClick.Invoke();
    EXPECT_TRUE(gun->UsingGun);
    // UsingGun flips inside the press itself, while the controller and the camera are checked
    // after a frame has run.
    app.Frames(1);
    EXPECT_FALSE(gun->PlayerObejct->enabled());
    EXPECT_TRUE(gun->CameraShootel->activeSelf());

    // Leaving the seat's overlap takes the button away but does not unman the gun. Only the second
    // toggle below gives the controller back.
    gun->OnOverlapEnd(player);
    app.Frames(2);
    EXPECT_FALSE(button->sceneObject()->activeSelf());
    EXPECT_TRUE(gun->UsingGun);
    EXPECT_FALSE(gun->PlayerObejct->enabled());

    gun->ToggleGun();
    app.Frames(1);
    EXPECT_TRUE(gun->PlayerObejct->enabled());
    EXPECT_FALSE(gun->CameraShootel->activeSelf());
}

TEST_F(GunTest, APointerAtTheCentreAimsStraightAheadAndTheGunTurnsTowardIt) {
    Camera* camera = gun->CameraShootel->GetComponent<Camera>();
    gun->ToggleGun();
    app.Frames(1);
    const Vector3 centre(camera->pixelRect().center().x, camera->pixelRect().center().y, 0);
    Input::FeedPointerMove(0, Vector2(centre.x, centre.y));
    app.Frames(2);
    EXPECT_NEAR(gun->CurrentRotation.x, 0.0f, 1e-3f);
    EXPECT_NEAR(gun->CurrentRotation.y, 0.0f, 1e-3f);
    EXPECT_EQ(gun->CurrentRotation.z, 7.0f);
    // The gun eases toward its target instead of snapping, so the loop demands that the angle
    // never grows from one frame to the next, with a little room for rounding, and that it ends
    // under 0.1 degrees.
    float last = Quaternion::Angle(gun->Gun->rotation(), Quaternion::Euler(0, 0, 7));
    for (int i = 0; i < 20; ++i) {
        app.Frames(1);
        const float now = Quaternion::Angle(gun->Gun->rotation(), Quaternion::Euler(0, 0, 7));
        EXPECT_LE(now, last + 1e-4f);
        last = now;
    }
    EXPECT_LT(last, 0.1f);
}

TEST_F(GunTest, ADeadPlayersControllerStaysOff) {
    // Switched off by hand with the gun unmanned, a state the gun undoes for a living player, as
    // the last expectation shows. The death flag is what holds it off for these three frames.
    gun->PlayerObejct->SetEnabled(false);
    MossgateFPS::PlayerStats::isPlayerDead = true;
    app.Frames(3);
    EXPECT_FALSE(gun->PlayerObejct->enabled());
    // The flag is static and not tied to this rig, so it is put back here before the living case
    // is checked.
    MossgateFPS::PlayerStats::isPlayerDead = false;
    app.Frames(1);
    EXPECT_TRUE(gun->PlayerObejct->enabled());
}
