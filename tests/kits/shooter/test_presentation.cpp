// The body around the view: lean, sway, reticle, footsteps, the third-person body, left-hand IK,
// the water volume, and the touch controls (stick, look area, weapon buttons).
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/player/Body.h"
#include "kits/shooter/player/FootstepSound.h"
#include "kits/shooter/player/IK.h"
#include "kits/shooter/player/Joystick.h"
#include "kits/shooter/player/Lean.h"
#include "kits/shooter/player/MobileInputRig.h"
#include "kits/shooter/player/ReticleAnimation.h"
#include "kits/shooter/player/Sway.h"
#include "kits/shooter/player/TouchField.h"
#include "kits/shooter/weapons/Arsenal.h"
#include "kits/shooter/weapons/Weapon.h"
#include "kits/shooter/weapons/WeaponManager.h"
#include "kits/shooter/world/GetCollisionTag.h"
#include "kits/shooter/world/WaterVolumePostProcessing.h"
#include "kits/shooter/world/WaterVolumeTrigger.h"
#include "tests/kits/shooter/RangeTest.h"

using namespace engine;
using namespace MossgateFPS;

namespace {

// Drives the parts around the view with keys, mouse, pointers or static flags and reads the
// resulting offsets, weights, tints and flags, usually a frame or more later. Much of the state is
// static, in FPSController, InputManager, PlayerStats and ReticleAnimation, so a test that forces
// an input, swimming or death flag sets it back before it goes on. The touch tests run on the
// touch range, where the stick and the look area write into InputManager and the weapon buttons
// are called on the rig directly.
class Presentation : public kit_test::RangeTest {};

TEST_F(Presentation, LeanLeftWinsAndAWallCloseByLeansLess) {
    SceneObject* base = SceneObject::Create("Lean Base");
    base->transform()->SetPosition({30, 1.5f, -30});
    // The probe hangs under a base, so its local x is the lean alone, whatever the place in the
    // world.
    SceneObject* probe = SceneObject::Create("Lean Probe", base->transform());
    auto* lean = probe->AddComponent<Lean>();
    // Held still while its aim is read; a leaning probe moves itself toward the wall.
    lean->SetEnabled(false);
    app.Key(KeyCode::Q, true);
    app.Key(KeyCode::E, true);
    app.Frames(1);
    // Both keys are down, so a side of -1 means that Q wins over E.
    Lean::Target open = lean->Aim();
    EXPECT_EQ(open.side, -1);
    EXPECT_FLOAT_EQ(open.angle, 30);
    EXPECT_FLOAT_EQ(open.x, -0.1f);
    SceneObject* wall = SceneObject::Create("Wall");
    // The box is 1 m wide; taking off half of that puts its near face 0.06 m left of the probe,
    // inside the 0.1 m of a full lean. The aim is therefore cut to 0.04 m and 10 degrees, which
    // stays short of the face.
    wall->transform()->SetPosition({30 - 0.06f - 0.5f, 1.5f, -30});
    wall->AddComponent<BoxCollider>(Vector3(1, 3, 3));
    app.Frames(3);
    Lean::Target close = lean->Aim();
    EXPECT_FLOAT_EQ(close.angle, 10);
    EXPECT_NEAR(close.x, -0.04f, 1e-4f);
    Destroy(wall);
    // With the wall gone and both keys still held, a second is enough for the probe to ease to the
    // full lean. Letting go brings it back to zero in the same time.
    lean->SetEnabled(true);
    app.Seconds(1);
    EXPECT_NEAR(lean->leanCurrentAngle, 30, 1e-3f);
    EXPECT_NEAR(probe->transform()->localPosition().x, -0.1f, 1e-3f);
    app.Key(KeyCode::Q, false);
    app.Key(KeyCode::E, false);
    app.Seconds(1);
    EXPECT_NEAR(lean->leanCurrentAngle, 0, 1e-3f);
}

TEST_F(Presentation, SwayClampsBigMovesAndIgnoresSmallOnesOnDesktop) {
    auto* sway = FindFirst<Sway>();
    app.MouseMotion(100, 0);
    app.Frames(1);
    // The offset runs against the mouse: 100 to the right gives a negative x, held at 0.35.
    EXPECT_FLOAT_EQ(sway->Offset().x, -0.35f);
    app.MouseMotion(0.5f, 0);
    app.Frames(1);
    EXPECT_FLOAT_EQ(sway->Offset().x, 0);
    // In touch mode the offset comes from the look area's movement, and Offset reads it without a
    // frame passing. Both values are static and are put back so that they do not carry over.
    InputManager::useMobileInput = true;
    InputManager::touchPanelLook = Vector2(3, 0);
    EXPECT_LT(sway->Offset().x, 0);
    InputManager::useMobileInput = false;
    InputManager::touchPanelLook = Vector2::zero;
}

TEST_F(Presentation, TwoShotsInOneFrameSpreadTheReticleOnce) {
    auto* reticle = FindFirst<ReticleAnimation>();
    // A second of rest lets the reticle come back from anything that happened before.
    app.Frames(60);
    ReticleAnimation::shot = true;
    // The shot is a flag and not a count, so setting it again before the frame changes nothing.
    // The frame uses it up and sets the reticle to the full shift, not to twice that.
    ReticleAnimation::shot = true;
    app.Frames(1);
    EXPECT_FALSE(ReticleAnimation::shot);
    EXPECT_FLOAT_EQ(reticle->top->anchoredPosition().y, reticle->shiftAmount);
    app.Frames(1);
    const float after = reticle->top->anchoredPosition().y;
    // One frame later the reticle is on its way back, between the full shift and its resting
    // place.
    EXPECT_LT(after, reticle->shiftAmount);
    EXPECT_GT(after, reticle->startPosValue);
}

TEST_F(Presentation, FootstepsFollowTheGroundTagAndUntaggedGroundIsDirt) {
    auto* steps = FindFirst<FootstepSound>();
    // Addresses are compared, not contents, so the test tells the lists apart even if two of them
    // held the same sounds.
    EXPECT_EQ(&steps->StepsFor("Wood"), &steps->woodSteps);
    EXPECT_EQ(&steps->StepsFor("Concrete"), &steps->concreteSteps);
    EXPECT_EQ(&steps->StepsFor("Metal"), &steps->metalSteps);
    EXPECT_EQ(&steps->StepsFor("Untagged"), &steps->dirtSteps);
    EXPECT_EQ(&steps->StepsFor(""), &steps->dirtSteps);
    // First the ground where the fixture puts the player, then wooden ground. The tag is read
    // straight after Teleport, which therefore has to leave time for the new contact.
    EXPECT_EQ(FindFirst<GetCollisionTag>()->contactTag, "Concrete");
    Teleport({0, 1.3f, 13.5f});
    EXPECT_EQ(FindFirst<GetCollisionTag>()->contactTag, "Wood");
}

TEST_F(Presentation, TheHandHoldsItsTargetOnlyWhileActive) {
    SceneObject* model = SceneObject::Create("Model");
    // One layer with one state is enough for the animator to run, and the hand is placed along
    // with it.
    auto controller = AnimatorController::Create("Model");
    controller->AddLayer("Base").AddState("Idle");
    model->AddComponent<Animator>(controller);
    auto* ik = model->AddComponent<IK>();
    SceneObject* target = SceneObject::Create("Grip");
    target->transform()->SetPosition({1, 2, 3});
    ik->leftHandObj = target->transform();
    app.Frames(1);
    // The target is already set, so the weight of 0 is due to ikActive being off.
    EXPECT_EQ(ik->leftHandPositionWeight, 0);
    ik->ikActive = true;
    app.Frames(1);
    EXPECT_EQ(ik->leftHandPositionWeight, 1);
    EXPECT_EQ(ik->leftHandRotationWeight, 1);
    EXPECT_EQ(ik->leftHandPosition, Vector3(1, 2, 3));
}

TEST_F(Presentation, WaterSwimsThePlayerShowsTheUnderwaterLookByTheCameraAndKeepsTheWeapon) {
    // A weapon in the hands.
    auto* manager = FindFirst<WeaponManager>();
    // UnhideWeapon draws whatever weaponToUnhide points to, which puts the pistol in the hands
    // without going through the inventory.
    manager->weaponToUnhide = manager->GetWeapon("Pistol");
    manager->UnhideWeapon();
    // Kept in a variable because activeWeapon is null under water, when the test still has to look
    // at the gun.
    SceneObject* gun = manager->activeWeapon->sceneObject();

    SceneObject* pool = SceneObject::Create("Test Water");
    pool->transform()->SetPosition({30, 2, 30});
    pool->transform()->SetLocalScale({4, 4, 4});
    pool->AddComponent<BoxCollider>()->SetIsTrigger(true);
    auto* look = pool->AddComponent<WaterVolumePostProcessing>();
    look->water.tint = Color(0, 0, 1, 0.5f);
    pool->AddComponent<WaterVolumeTrigger>();
    app.Frames(1);

    // Feet in the water, the camera above it: swimming, the view unchanged.
    SceneObject* shallow = SceneObject::Create("Shallow Water");
    shallow->transform()->SetPosition({-30, 0.25f, -30});
    shallow->transform()->SetLocalScale({4, 0.5f, 4});
    shallow->AddComponent<BoxCollider>()->SetIsTrigger(true);
    auto* shallowLook = shallow->AddComponent<WaterVolumePostProcessing>();
    shallow->AddComponent<WaterVolumeTrigger>();
    Teleport({-30, 1.0f, -30});
    EXPECT_TRUE(FPSController::isSwimming);
    // The edge is the top of the volume: centre 0.25 plus half of the height 0.5 gives 0.5. For
    // the deep pool it is 2 + 4 / 2 = 4.
    EXPECT_FLOAT_EQ(FPSController::highestTriggerEdge, 0.5f);
    // Swimming goes by the player's body and the look by the camera. No profile has been chosen
    // yet, as the camera has not been in this water.
    EXPECT_EQ(shallowLook->profile, nullptr);
    Teleport({0, 1.1f, -2});
    EXPECT_FALSE(FPSController::isSwimming);
    EXPECT_NE(manager->activeWeapon, nullptr);

    Teleport({30, 2, 30});
    EXPECT_TRUE(FPSController::isSwimming);
    EXPECT_FLOAT_EQ(FPSController::highestTriggerEdge, 4);
    EXPECT_EQ(look->profile, &look->water);
    EXPECT_EQ(Camera::main()->tint, Color(0, 0, 1, 0.5f));
    // In deep water the weapon is put away in two ways: the manager lets go of it and its object
    // is switched off.
    EXPECT_EQ(manager->activeWeapon, nullptr);
    EXPECT_FALSE(gun->activeSelf());
    // The player has no ground under him here, yet the time in water does not count as time in the
    // air.
    EXPECT_FLOAT_EQ(controller->airTime, 0);

    Teleport({0, 1.1f, -2});
    EXPECT_FALSE(FPSController::isSwimming);
    EXPECT_FLOAT_EQ(FPSController::highestTriggerEdge, -9999);
    // After a dive the profile goes to the standard one and not back to null, so null means that
    // the camera was never inside.
    EXPECT_EQ(look->profile, &look->standard);
    EXPECT_TRUE(gun->activeSelf());
    // The same pistol comes back by itself, with no weapon key pressed.
    EXPECT_EQ(manager->activeWeapon, gun->GetComponent<Weapon>());
    EXPECT_TRUE(app.log().Contains("Player enter water volume"));
    EXPECT_TRUE(app.log().Contains("Player exit water volume"));
}

class TouchPresentation : public kit_test::TouchRangeTest {};

TEST_F(TouchPresentation, TheBodyIsOffOnTouch) {
    // The search has to include inactive objects, or it would miss the very body that is expected
    // to be switched off.
    Body* body = FindFirst<Body>(true);
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->sceneObject()->activeSelf());
}

TEST_F(TouchPresentation, TheStickComparesInScreenPixelsAndLetsGoToZero) {
    auto* stick = FindFirst<MobileInput::Joystick>();
    stick->background->SetSizeDelta({200, 200});
    stick->joystickPosition = Vector2(500, 300);
    struct Case {
        Vector2 pointer;
        Vector2 input;
        Vector2 handle;
        float limit;
    };
    // Half of the 200 wide background is a radius of 100 around (500, 300). The pointer at (560,
    // 380) is off by (60, 80), which is 100 long and gives (0.6, 0.8). At (800, 300) the input is
    // cut to length 1, while a limit of 0.5 stops the handle at 50 and leaves the input at full.
    const Case cases[] = {{{600, 300}, {1, 0}, {100, 0}, 1},
                          {{550, 300}, {0.5f, 0}, {50, 0}, 1},
                          {{560, 380}, {0.6f, 0.8f}, {60, 80}, 1},
                          {{800, 300}, {1, 0}, {50, 0}, 0.5f}};
    for (const Case& c : cases) {
        stick->handleLimit = c.limit;
        stick->Drag(c.pointer);
        EXPECT_NEAR(InputManager::joystickInputVector.x, c.input.x, 1e-4f);
        EXPECT_NEAR(InputManager::joystickInputVector.y, c.input.y, 1e-4f);
        EXPECT_NEAR(stick->handle->anchoredPosition().x, c.handle.x, 1e-3f);
        EXPECT_NEAR(stick->handle->anchoredPosition().y, c.handle.y, 1e-3f);
        // The stick and the input manager each keep a copy of the vector, and the two must agree
        // after every drag.
        EXPECT_EQ(MobileInput::Joystick::inputVector, InputManager::joystickInputVector);
    }
    stick->Release();
    EXPECT_EQ(InputManager::joystickInputVector, Vector2::zero);
    EXPECT_EQ(stick->handle->anchoredPosition(), Vector2::zero);
}

TEST_F(TouchPresentation, ALiftingThumbLeavesTheLookFingersMovement) {
    // Thumb on the stick (bottom left), a finger on the look area (right half).
    app.PointerDown(0, 90, 290);
    app.PointerDown(1, 500, 180);
    app.Frames(2);
    ASSERT_TRUE(FindFirst<MobileInput::TouchField>()->Pressed);
    app.PointerMove(1, 510, 180);
    app.Frames(1);
    // The look is the movement since the last frame, 510 - 500 = 10, and not the finger's
    // position.
    EXPECT_EQ(InputManager::touchPanelLook, Vector2(10, 0));
    // The thumb lifts in the same frame in which the finger moves. The look area must follow its
    // own pointer 1 and not let go because pointer 0 went up.
    app.PointerUp(0, 90, 290);
    app.PointerMove(1, 520, 170);
    app.Frames(1);
    // Pointer y counts from the top, so going from 180 to 170 is a look of +10 upward.
    EXPECT_EQ(InputManager::touchPanelLook, Vector2(10, 10));
    // A resting finger turns nothing: without new movement the look falls to zero although the
    // finger is still down.
    app.Frames(1);
    EXPECT_EQ(InputManager::touchPanelLook, Vector2::zero);
    app.PointerUp(1, 520, 170);
    app.Frames(2);
    EXPECT_EQ(InputManager::touchPanelLook, Vector2::zero);
}

TEST_F(TouchPresentation, WeaponButtonsNeedAWeaponAndTheDesktopFireGates) {
    auto* rig = SceneObject::Create("Rig")->AddComponent<MobileInput::MobileInputRig>();
    app.Frames(1);
    // The rig has no manager yet. A single shot and held fire both have to pass without a shot and
    // without a crash.
    rig->Fire();
    rig->SetFire(true);
    app.Frames(2);
    EXPECT_FALSE(ReticleAnimation::shot);
    // Released before the rig gets its manager, or the held fire would go on once a weapon is
    // there.
    rig->SetFire(false);

    auto* manager = FindFirst<WeaponManager>();
    rig->manager = manager;
    ASSERT_TRUE(FindFirst<MGInventory::MGInventory>(true)->AddItem(
        Instantiate(Arsenal::WeaponItem("Pistol"))->GetComponent<MGInventory::Item>()));
    ASSERT_TRUE(FindFirst<MGInventory::MGInventory>(true)->AddItem(
        Instantiate(Arsenal::AmmoItem("Pistol"))->GetComponent<MGInventory::Item>()));
    manager->MobileSlotInput(0);
    // Drawing takes time, and the rig needs the weapon in the hands before the gates can be
    // tested.
    app.Seconds(0.7f);
    ASSERT_NE(manager->activeWeapon, nullptr);
    // One gate is closed at a time with a weapon drawn. The shot that goes through once both are
    // open proves that the refusals came from the flags and not from an unready weapon.
    FPSController::isSwimming = true;
    rig->Fire();
    EXPECT_FALSE(ReticleAnimation::shot);
    FPSController::isSwimming = false;
    PlayerStats::isPlayerDead = true;
    rig->Fire();
    EXPECT_FALSE(ReticleAnimation::shot);
    PlayerStats::isPlayerDead = false;
    rig->Fire();
    EXPECT_TRUE(ReticleAnimation::shot);
    rig->Aim();
    EXPECT_TRUE(manager->activeWeapon->setAim);
    rig->Reload();
    EXPECT_TRUE(manager->activeWeapon->reloading);
}

}  // namespace
