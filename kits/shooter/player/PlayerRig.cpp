/*
 * Assembles the player's object tree and its components in code, and returns pointers to the main
 * parts. Under one root sit the managers and the player; below the player hangs a chain of Camera
 * Holder, Lean, Camera Bob, Main Camera, Weapon holder and Sway, so each link adds its motion to
 * those above it. The helpers before BuildPlayerRig make the animator controllers for the chain
 * and the body. Components are added before the code that looks them up, and the HUD comes last
 * because it is wired to the stats, timed action and controller.
 */
#include "kits/shooter/player/PlayerRig.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CharacterCapsule.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "kits/shooter/player/ActionWait.h"
#include "kits/shooter/player/Body.h"
#include "kits/shooter/player/CameraBob.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/FootstepSound.h"
#include "kits/shooter/player/HeadBob.h"
#include "kits/shooter/player/InputManager.h"
#include "kits/shooter/player/KitSounds.h"
#include "kits/shooter/player/Lean.h"
#include "kits/shooter/player/PlayerHud.h"
#include "kits/shooter/player/PlayerStats.h"
#include "kits/shooter/player/Recoil.h"
#include "kits/shooter/player/SoundManager.h"
#include "kits/shooter/player/Sway.h"
#include "kits/shooter/player/UseObjects.h"
#include "kits/shooter/world/GetCollisionTag.h"
#include "kits/shooter/world/SceneBlocks.h"

namespace MossgateFPS {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimatorController;
using engine::AnimatorControllerParameterType;
using engine::SceneObject;
using engine::Vector3;

namespace {

using Bool = AnimatorControllerParameterType;
constexpr engine::CurveInterpolation kSmooth = engine::CurveInterpolation::Smooth;

// The position is relative to the parent; with a null parent the object becomes a root.
SceneObject* Child(const char* name, SceneObject* parent, Vector3 local = Vector3::zero) {
    SceneObject* object = SceneObject::Create(name, parent ? parent->transform() : nullptr);
    object->transform()->SetLocalPosition(local);
    return object;
}

// A one-shot dip of the view: down by `depth` and pitched by `pitch` degrees, back in `length`.
std::shared_ptr<AnimationClip> Dip(const char* name, float depth, float pitch, float length) {
    // The low point comes at 30 % of the length, so the view drops fast and recovers slowly:
    // HardLanding is 0.3 down and pitched 10 degrees at 0.21 s, and level again at 0.7 s. Both
    // curves start and end at 0, which matches the camera's own local position of zero, so there
    // is no jump on the way in or out.
    auto clip = AnimationClip::Create(name, length);
    clip->SetCurve("", "localPosition.y",
                   AnimationCurve::FromPoints({{0, 0}, {length * 0.3f, -depth}, {length, 0}}, kSmooth));
    clip->SetCurve("", "localEulerAngles.x",
                   AnimationCurve::FromPoints({{0, 0}, {length * 0.3f, pitch}, {length, 0}}, kSmooth));
    return clip;
}

// The main camera's landings and kick; each returns to the still state when it ends.
std::shared_ptr<AnimatorController> CameraController() {
    auto controller = AnimatorController::Create("Main Camera");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle");
    // No transition leads from Idle into these states, so they must be started from outside, by
    // the clip's name. CameraKick has a negative pitch and tilts the opposite way to the landings.
    for (const auto& clip : {Dip("SoftLanding", 0.08f, 3, 0.35f), Dip("HardLanding", 0.3f, 10, 0.7f),
                             Dip("CameraKick", 0.02f, -4, 0.2f)}) {
        auto& state = layer.AddState(clip->name, clip);
        auto& back = state.AddTransition("Idle");
        back.hasExitTime = true;
        // Exit time is a fraction of the clip, so 1 lets the whole dip play before Idle takes
        // over.
        back.exitTime = 1;
    }
    return controller;
}

// A looping bob of the view with a step at each low point.
std::shared_ptr<AnimationClip> Bob(const char* name, float length, float depth) {
    auto clip = AnimationClip::Create(name, length, engine::WrapMode::Loop);
    // Two dips per loop, one for each foot. The curve ends at the height it began with, so the
    // loop has no seam.
    clip->SetCurve(
        "", "localPosition.y",
        AnimationCurve::FromPoints(
            {{0, 0}, {length * 0.25f, -depth}, {length * 0.5f, 0}, {length * 0.75f, -depth}, {length, 0}},
            kSmooth));
    // The events sit exactly on the two low points. Walk at 0.9 s steps at 0.225 and 0.675 s, one
    // step every 0.45 s; Run at 0.6 s steps every 0.3 s. Moving a low point means moving its event
    // too.
    clip->AddEvent({length * 0.25f, "PlayFootstep", {}});
    clip->AddEvent({length * 0.75f, "PlayFootstep", {}});
    return clip;
}

std::shared_ptr<AnimatorController> BobController() {
    auto controller = AnimatorController::Create("Camera Bob");
    // Bool is this file's alias for the whole parameter type enum, hence Bool::Bool here and
    // Bool::Float further down.
    controller->AddParameter("isMoving", Bool::Bool);
    controller->AddParameter("Run", Bool::Bool);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle");
    layer.AddState("Walk", Bob("Walk", 0.9f, 0.035f));
    layer.AddState("Run", Bob("Run", 0.6f, 0.06f));
    auto& states = layer.states;
    // Returns a reference, so transitions are added to the layer's stored state and not to a copy.
    // The name must be one of the states added above, as the index is used without a check.
    auto find = [&](const char* n) -> engine::AnimatorState& {
        return *states[static_cast<std::size_t>(layer.FindState(n))];
    };
    // Idle leads only to Walk, so a run from standstill passes through Walk first. Run can drop to
    // Walk or straight to Idle. The changes blend over 0.1.
    find("Idle")
        .AddTransition("Walk")
        .AddCondition(engine::AnimatorConditionMode::If, 0, "isMoving")
        .duration = 0.1f;
    find("Walk")
        .AddTransition("Idle")
        .AddCondition(engine::AnimatorConditionMode::IfNot, 0, "isMoving")
        .duration = 0.1f;
    find("Walk").AddTransition("Run").AddCondition(engine::AnimatorConditionMode::If, 0, "Run").duration =
        0.1f;
    find("Run").AddTransition("Walk").AddCondition(engine::AnimatorConditionMode::IfNot, 0, "Run").duration =
        0.1f;
    find("Run")
        .AddTransition("Idle")
        .AddCondition(engine::AnimatorConditionMode::IfNot, 0, "isMoving")
        .duration = 0.1f;
    return controller;
}

// Makes a controller whose states carry no clips: it offers the parameters and state names that
// other code may set or play, but moves nothing itself. The four float parameters are added
// whatever the caller lists. Each listed state falls back to Idle by itself at exit time 0.5, and
// an empty list, as for the body, leaves Idle alone.
std::shared_ptr<AnimatorController> BoolController(const char* name, std::initializer_list<const char*> bools,
                                                   std::initializer_list<const char*> states) {
    auto controller = AnimatorController::Create(name);
    for (const char* b : bools) controller->AddParameter(b, Bool::Bool);
    for (const char* f : {"Turn", "Forward", "Horizontal", "Vertical"})
        controller->AddParameter(f, Bool::Float);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle");
    for (const char* s : states) {
        auto& state = layer.AddState(s);
        auto& back = state.AddTransition("Idle");
        back.hasExitTime = true;
        back.exitTime = 0.5f;
    }
    return controller;
}

}  // namespace

PlayerRig BuildPlayerRig(const PlayerRigOptions& o) {
    PlayerRig rig;
    rig.root = SceneObject::Create("GamePrefab");

    SceneObject* managers = Child("Managers", rig.root);
    rig.input = managers->AddComponent<InputManager>();
    rig.input->_useMobileInput = o.mobileInput;
    rig.input->Crouch = engine::KeyCode::C;
    rig.input->Run = engine::KeyCode::LeftShift;
    rig.input->Jump = engine::KeyCode::Space;
    rig.input->LeanLeft = engine::KeyCode::Q;
    rig.input->LeanRight = engine::KeyCode::E;
    rig.input->Fire = engine::KeyCode::Mouse0;
    rig.input->Aim = engine::KeyCode::Mouse1;
    rig.input->Use = engine::KeyCode::F;
    rig.input->Reload = engine::KeyCode::R;
    rig.input->FiremodeAuto = engine::KeyCode::B;
    rig.input->FiremodeSingle = engine::KeyCode::V;
    rig.input->Inventory = engine::KeyCode::Tab;
    SceneObject* sounds = Child("SoundManager", managers);
    // The sources in this rig don't start by themselves; they stay silent until a component plays
    // something.
    sounds->AddComponent<engine::AudioSource>()->playWhenEnabled = false;
    auto* soundManager = sounds->AddComponent<SoundManager>();
    soundManager->pickupSound = KitSounds::Pickup();
    soundManager->clickSound = KitSounds::Click();
    // Hiding, unhiding and opening the inventory reuse the click sound.
    soundManager->weaponHide = KitSounds::Click();
    soundManager->weaponUnhide = KitSounds::Click();
    soundManager->inventoryOpenSound = KitSounds::Click();
    SceneObject* action = Child("ActionWait", managers);
    action->AddComponent<engine::AudioSource>()->playWhenEnabled = false;
    rig.actionWait = action->AddComponent<ActionWait>();

    rig.player = Child("Player", rig.root, o.position);
    rig.player->tag = "Player";
    rig.player->transform()->SetRotation(engine::Quaternion::Euler(0, o.yaw, 0));
    rig.player->AddComponent<engine::CharacterCapsule>(o.capsuleRadius, o.capsuleHeight);
    // Kinematic: the body is moved by code and does not answer to forces or gravity from the
    // physics step.
    rig.player->AddComponent<engine::Body3D>()->SetIsKinematic(true);
    rig.player->AddComponent<engine::AudioSource>()->playWhenEnabled = false;
    // Has to be on the player before the footsteps are set up, which fetch it from there.
    rig.player->AddComponent<GetCollisionTag>();
    rig.stats = rig.player->AddComponent<PlayerStats>();
    rig.stats->painClips = KitSounds::Pain();
    rig.controller = rig.player->AddComponent<FPSController>();
    rig.controller->moveSpeed = o.moveSpeed;
    rig.controller->crouchSpeed = o.crouchSpeed;
    rig.controller->jumpForce = o.jumpForce;
    rig.controller->crouchHeight = o.crouchHeight;
    rig.controller->lockCursor = true;
    // Finger drags and mouse movement each have their own sensitivity option; the choice is made
    // once, when the rig is built.
    rig.controller->sensitivity = o.mobileInput ? o.touchSensitivity : o.sensitivity;
    rig.controller->softLandingSound = KitSounds::SoftLanding();
    rig.controller->hardLandingSound = KitSounds::HardLanding();

    // The body is optional and for looks. Nothing later in the builder refers to it, so leaving it
    // out changes no other wiring.
    if (o.body) {
        SceneObject* body = Child("Body", rig.player);
        auto* animator = body->AddComponent<engine::Animator>(
            BoolController("Body", {"IsMoving", "OnGround", "Crouch"}, {}));
        body->AddComponent<Body>()->bodyAnimator = animator;
        // For a unit box, a height of 0.7 centred 0.35 down puts the top at the player's origin,
        // below the camera holder at 0.4.
        SceneObject* torso = Child("Torso", body, {0, -0.35f, 0.05f});
        torso->transform()->SetLocalScale({0.55f, 0.7f, 0.3f});
        PaintFlat(torso, engine::Mesh::Box(), engine::Color(0.25f, 0.35f, 0.3f));
    }

    rig.cameraHolder = Child("Camera Holder", rig.player, {0, 0.4f, 0});
    rig.controller->camHolder = rig.cameraHolder->transform();
    // The collider is added switched off and takes no part in collisions until something enables
    // it.
    rig.cameraHolder->AddComponent<engine::BoxCollider>(Vector3(0.3f, 0.3f, 0.3f))->SetEnabled(false);
    // Lean, bob and camera each need an object of their own. Lean overwrites its local position
    // and rotation every frame, and the bob and dip clips both write localPosition.y; on a shared
    // object one would wipe out the other, while nested they add up.
    SceneObject* lean = Child("Lean", rig.cameraHolder);
    lean->AddComponent<Lean>();
    SceneObject* bob = Child("Camera Bob", lean);
    bob->AddComponent<engine::Animator>(BobController());
    bob->AddComponent<CameraBob>();
    // Must come before the footsteps, whose audioSource is looked up on this object two lines on.
    bob->AddComponent<engine::AudioSource>()->playWhenEnabled = false;
    // Sits on the same object as the bob's animator, whose clips raise the PlayFootstep events.
    auto* steps = bob->AddComponent<FootstepSound>();
    steps->audioSource = bob->GetComponent<engine::AudioSource>();
    steps->collisionTag = rig.player->GetComponent<GetCollisionTag>();
    // The names must match those Steps compares with; a misspelt one would quietly give dirt
    // sounds.
    steps->dirtSteps = KitSounds::Steps("Dirt");
    steps->woodSteps = KitSounds::Steps("Wood");
    steps->concreteSteps = KitSounds::Steps("Concrete");
    steps->metalSteps = KitSounds::Steps("Metal");

    rig.mainCamera = Child("Main Camera", bob);
    rig.mainCamera->tag = "MainCamera";
    rig.camera = rig.mainCamera->AddComponent<engine::Camera>();
    rig.camera->orthographic = false;
    rig.camera->fieldOfView = 65;
    // Geometry nearer than 0.05 or farther than 150 is not drawn; the small near distance keeps
    // things held close to the eye visible.
    rig.camera->nearClipPlane = 0.05f;
    rig.camera->farClipPlane = 150;
    rig.camera->clearFlags = engine::ClearMode::SolidColor;
    rig.camera->backgroundColor = engine::Color(0.62f, 0.78f, 0.92f);
    rig.mainCamera->AddComponent<engine::AudioListener>();
    rig.mainCamera->AddComponent<engine::Animator>(CameraController());
    rig.mainCamera->AddComponent<engine::SphereCollider>(0.2f);
    rig.use = rig.mainCamera->AddComponent<UseObjects>();
    rig.use->TrainC = o.cab;

    // Being a child of the camera, the weapon follows every lean, bob and dip of the view and
    // stays in place on screen.
    rig.weaponHolder = Child("Weapon holder", rig.mainCamera);
    rig.weaponHolder->AddComponent<engine::Animator>(BoolController(
        "Weapon holder", {"InAir", "Walk", "Run", "RaiseWeapon", "Crouch", "HideWeapon", "Reloading"},
        {"Unhide", "Hide", "Landing"}));
    SceneObject* sway = Child("Sway", rig.weaponHolder);
    sway->AddComponent<Sway>();
    sway->AddComponent<Recoil>();

    // rig.hud is assigned only when a HUD is asked for, so callers must allow for a rig without
    // one.
    if (o.hud) rig.hud = BuildPlayerHud(rig.stats, rig.actionWait, rig.controller, o.mobileInput);
    return rig;
}

}  // namespace MossgateFPS
