/*
 * Assembles a player's weapons in code: layers, a second camera, inventory, hit effects, the
 * weapons themselves, their manager and the HUD parts. BuildWeaponRig is the entry and runs in
 * that order, since the touch buttons and the overlay need the manager to exist. For each title
 * BuildWeapon joins a view model, an animator graph from WeaponController and a Weapon filled from
 * the Arsenal tuning, and leaves the result inactive under the holder's Sway child. The weapon
 * layer ties the parts together: weapon objects carry it, the view camera drops it and the weapon
 * camera draws nothing else.
 */
#include "kits/shooter/weapons/WeaponRig.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "kits/shooter/inventory/InventoryCanvas.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/player/MobileInputRig.h"
#include "kits/shooter/player/PlayerHud.h"
#include "kits/shooter/player/ReticleAnimation.h"
#include "kits/shooter/weapons/Arsenal.h"
#include "kits/shooter/weapons/HitFXManager.h"
#include "kits/shooter/weapons/TouchHoldButton.h"
#include "kits/shooter/weapons/Weapon.h"
#include "kits/shooter/weapons/WeaponManager.h"
#include "kits/shooter/world/SceneBlocks.h"

namespace MossgateFPS {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::Color;
using engine::SceneObject;
using engine::Transform;
using engine::UiFactory;
using engine::Vector2;
using engine::Vector3;

namespace {

using Param = engine::AnimatorControllerParameterType;
// Every clip below eases between its keys with this one setting.
constexpr engine::CurveInterpolation kSmooth = engine::CurveInterpolation::Smooth;

// Where a weapon sits in front of the view, right and below the crosshair.
const Vector3 kHeld(0.12f, -0.12f, 0.26f);
// The muzzle, shell port and missile are children of the model, so this scale shrinks their
// offsets too: a muzzle at z 0.5 ends up 0.275 ahead of the model's origin.
constexpr float kModelScale = 0.55f;

// Pushes the model back and tips it by `-pitch`, both peaking at a quarter of `length`, then eases
// to rest. With 0.03, 4 and 0.14 the model is 0.03 back and at -4 degrees after 0.035 s. A
// negative pitch tips it the other way, the direction Tilt uses, as Take does with -10. The keys
// start and end at zero, which works because the hand position is set on the weapon object, the
// parent of "Model", and not on the model.
std::shared_ptr<AnimationClip> Kick(const char* name, float back, float pitch, float length) {
    auto clip = AnimationClip::Create(name, length);
    clip->SetCurve("Model", "localPosition.z",
                   AnimationCurve::FromPoints({{0, 0}, {length * 0.25f, -back}, {length, 0}}, kSmooth));
    clip->SetCurve("Model", "localEulerAngles.x",
                   AnimationCurve::FromPoints({{0, 0}, {length * 0.25f, -pitch}, {length, 0}}, kSmooth));
    return clip;
}

// The weapon tilts down and comes back over `length`.
std::shared_ptr<AnimationClip> Tilt(const char* name, float angle, float length, engine::WrapMode wrap = {}) {
    // The angle is held between 30% and 70% of the length: a 2 s reload is down at 0.6 s and
    // starts back at 1.4 s.
    auto clip = AnimationClip::Create(name, length, wrap);
    clip->SetCurve("Model", "localEulerAngles.x",
                   AnimationCurve::FromPoints(
                       {{0, 0}, {length * 0.3f, angle}, {length * 0.7f, angle}, {length, 0}}, kSmooth));
    return clip;
}

// Gives a state its way back to "Idle". No condition is added, so exit time alone triggers it; a
// state without this call or another transition would have no way out.
void BackToIdle(engine::AnimatorState& state) {
    auto& back = state.AddTransition("Idle");
    back.hasExitTime = true;
    back.exitTime = 1;
}

// Builds the state graph for one weapon type. Melee and Grenade return early with just their own
// action added to the common states, so they have no Reload state; the firearms share Shot, Shot1
// and Reload, and the shotgun adds a looped reload. No transition leads into Take, Shot or the
// reload starts, so they must be played by name and renaming a state breaks whoever plays it.
std::shared_ptr<AnimatorController> WeaponController(const std::string& title, WeaponType type,
                                                     float reload) {
    auto controller = AnimatorController::Create(title);
    // Declared before the type is looked at, so each graph accepts the same parameters whichever
    // weapon it belongs to.
    for (const char* b : {"Aim", "Reloading", "Use"}) controller->AddParameter(b, Param::Bool);
    controller->AddParameter("Throw", Param::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle");
    BackToIdle(layer.AddState("Default position"));
    BackToIdle(layer.AddState("Take", Kick("Take", 0.05f, -10, 0.4f)));
    // The swing turns the model 55 degrees while thrusting it 0.12 forward, both peaking at 0.12 s
    // of 0.35 s. It takes the name "Shot", the same state name the firearms use for firing.
    if (type == WeaponType::Melee) {
        auto swing = AnimationClip::Create("Shot", 0.35f);
        swing->SetCurve("Model", "localEulerAngles.y",
                        AnimationCurve::FromPoints({{0, 0}, {0.12f, -55}, {0.35f, 0}}, kSmooth));
        swing->SetCurve("Model", "localPosition.z",
                        AnimationCurve::FromPoints({{0, 0}, {0.12f, 0.12f}, {0.35f, 0}}, kSmooth));
        BackToIdle(layer.AddState("Shot", swing));
        return controller;
    }
    if (type == WeaponType::Grenade) {
        auto throwing = AnimationClip::Create("Throw", 0.8f);
        throwing->SetCurve(
            "Model", "localPosition.z",
            AnimationCurve::FromPoints({{0, 0}, {0.3f, -0.15f}, {0.45f, 0.2f}, {0.8f, 0}}, kSmooth));
        throwing->SetCurve(
            "Model", "localPosition.y",
            AnimationCurve::FromPoints({{0, 0}, {0.3f, 0.12f}, {0.45f, 0.05f}, {0.8f, 0}}, kSmooth));
        // The event falls between the wind-back at 0.3 s and the furthest reach at 0.45 s, so the
        // release matches the forward motion.
        throwing->AddEvent({0.4f, "ThrowGrenade", {}});
        BackToIdle(layer.AddState("Throw", throwing));
        // Any state can be interrupted by the trigger, so a throw need not wait for Take to
        // finish.
        layer.AddAnyStateTransition("Throw").AddCondition(AnimatorConditionMode::If, 0, "Throw");
        return controller;
    }
    BackToIdle(layer.AddState("Shot", Kick("Shot", type == WeaponType::Pistol ? 0.03f : 0.05f, 4, 0.14f)));
    BackToIdle(layer.AddState("Shot1", Kick("Shot1", 0.04f, 6, 0.14f)));
    BackToIdle(layer.AddState("Reload", Tilt("Reload", 28, reload)));
    if (type == WeaponType::Shotgun) {
        // One pass of the loop stands for one shell: the model is held down from 0.15 s to 0.35 s,
        // and both events fire at 0.3 s, inside that hold. The loop runs on until "Reloading"
        // turns false, so the number of passes is decided outside the graph.
        auto loop = Tilt("ReloadBegin", 18, 0.5f, engine::WrapMode::Loop);
        loop->AddEvent({0.3f, "AddShotgunAmmo", {}});
        loop->AddEvent({0.3f, "PlayLoadSfxShotgun", {}});
        auto& shells = layer.AddState("ReloadBegin", loop);
        shells.AddTransition("ReloadEnd").AddCondition(AnimatorConditionMode::IfNot, 0, "Reloading");
        auto end = Kick("ReloadEnd", 0.06f, -8, 0.4f);
        end->AddEvent({0.1f, "PlayReloadSfxShotgun", {}});
        // Comes just before the 0.4 s clip ends, so the closing motion is nearly over when the
        // reloading state is cleared.
        end->AddEvent({0.35f, "SetReloadingStateFalse", {}});
        BackToIdle(layer.AddState("ReloadEnd", end));
    }
    return controller;
}

// Creates one weapon under `sway`. The title is the key for the tuning, the view model and the
// special placements, so it must be one that Arsenal knows. The caller drops the returned pointer;
// the weapon stays reachable through the hierarchy.
Weapon* BuildWeapon(const std::string& title, Transform* sway) {
    const Arsenal::WeaponTuning& tuning = Arsenal::Tuning(title);
    SceneObject* object = SceneObject::Create(title, sway);
    object->transform()->SetLocalPosition(title == "Launcher" ? Vector3(0.15f, -0.1f, 0.18f) : kHeld);
    object->layer = Arsenal::kWeaponLayer;
    SceneObject* model = Arsenal::BuildViewModel(title, object->transform());
    model->transform()->SetLocalScale({kModelScale, kModelScale, kModelScale});
    object->AddComponent<engine::Animator>(
        WeaponController(title, tuning.settings->weaponType, tuning.reloadDuration));
    auto* weapon = object->AddComponent<Weapon>();
    weapon->weaponSetting = tuning.settings;
    weapon->weaponName = title;
    weapon->ammoItemID = tuning.ammoItemID;
    weapon->maxAmmo = tuning.maxAmmo;
    weapon->reloadAnimationDuration = tuning.reloadDuration;
    weapon->fireMode = tuning.automatic ? Weapon::FireMode::automatic : Weapon::FireMode::single;
    // An empty marker object. It has no renderer, so unlike the missile below it needs no layer.
    SceneObject* muzzle = SceneObject::Create("Muzzle", model->transform());
    muzzle->transform()->SetLocalPosition({0, 0.02f, title == "Pistol" ? 0.14f : 0.5f});
    weapon->muzzleFlashTransform = muzzle->transform();
    SceneObject* ejector = SceneObject::Create("Shell Port", model->transform());
    ejector->transform()->SetLocalPosition({0.04f, 0.03f, 0.02f});
    ejector->transform()->SetLocalRotation(engine::Quaternion::Euler(-30, 80, 0));
    weapon->shellTransform = ejector->transform();
    if (title == "Launcher") {
        SceneObject* missile = SceneObject::Create("Missile", model->transform());
        missile->transform()->SetLocalPosition({0, 0, 0.52f});
        missile->transform()->SetLocalScale({0.08f, 0.08f, 0.12f});
        PaintFlat(missile, engine::Mesh::Box(), Color(0.7f, 0.2f, 0.15f));
        // The layer is set on this object itself: left on another layer, the missile would be
        // missing from the weapon camera's picture.
        missile->layer = Arsenal::kWeaponLayer;
        weapon->MissileObject = missile;
        weapon->timeToShowMissileObject = 2;
    }
    // Comes last, once the components and markers are in place.
    object->SetActive(false);
    return weapon;
}

// Makes an empty white label that ignores pointer hits, so it cannot block a button or touch
// beneath it.
engine::Text* Label(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    int fontSize, engine::TextAnchor alignment) {
    engine::Text* label =
        UiFactory::MakeText(name, parent, anchor, position, size, "", fontSize, Color::white, alignment);
    label->raycastTarget = false;
    return label;
}

// A dark frame round a clear window with a fine cross: what the sniper sees through its scope.
SceneObject* ScopeOverlay(Transform* parent) {
    engine::RectTransform* scope = UiFactory::MakeFill("ScopeUI", parent);
    const Color dark(0, 0, 0, 0.96f);
    const Vector2 centre(0.5f, 0.5f);
    auto block = [&](const char* name, Vector2 position, Vector2 size) {
        UiFactory::MakeImage(name, scope, centre, position, size, dark)->raycastTarget = false;
    };
    block("Left", {-520, -400}, {680, 800});
    block("Right", {160, -400}, {680, 800});
    block("Top", {-160, 160}, {320, 300});
    block("Bottom", {-160, -460}, {320, 300});
    UiFactory::MakeImage("CrossH", scope, centre, {-160, -0.5f}, {320, 1}, dark)->raycastTarget = false;
    UiFactory::MakeImage("CrossV", scope, centre, {-0.5f, -160}, {1, 320}, dark)->raycastTarget = false;
    // Starts hidden; the manager keeps the returned object as `scopeUI` to show it later.
    scope->sceneObject()->SetActive(false);
    return scope->sceneObject();
}

// Adds the touch controls to the HUD. The listeners keep raw pointers to `touch` and `manager`, so
// both must live as long as the buttons.
void TouchButtons(Transform* parent, WeaponManager* manager, MobileInput::MobileInputRig* touch) {
    auto round = [&](const char* name, Vector2 anchor, Vector2 position, float size, const char* label) {
        engine::Button* button = UiFactory::MakeButton(name, parent, anchor, position, {size, size}, label,
                                                       Color(1, 1, 1, 0.28f), Color::white, 12);
        if (auto* image = button->GetComponent<engine::Image>()) image->shape = engine::Image::Shape::Circle;
        return button;
    };
    engine::Button* fire = round("FireButton", {1, 0}, {-30, 110}, 72, "Fire");
    // Firing needs both edges of the touch, which a click does not give: press turns fire on and
    // release turns it off, so automatic weapons can be held.
    auto* hold = fire->sceneObject()->AddComponent<TouchHoldButton>();
    hold->onPress.AddPersistentListener([touch] { touch->SetFire(true); });
    hold->onRelease.AddPersistentListener([touch] { touch->SetFire(false); });
    round("AimButton", {1, 0}, {-115, 100}, 54, "Aim")->onClick.AddPersistentListener([touch] {
        touch->Aim();
    });
    round("ReloadButton", {1, 0}, {-170, 40}, 48, "Reload")->onClick.AddPersistentListener([touch] {
        touch->Reload();
    });
    for (int i = 0; i < 6; ++i) {
        const std::string name = "SlotButton" + std::to_string(i + 1);
        // The buttons are 32 wide and 36 apart, leaving gaps of 4: x runs from -121 for the first
        // to 59 for the sixth.
        engine::Button* slot =
            UiFactory::MakeButton(name, parent, {0.5f, 1}, {-105 + 36.0f * static_cast<float>(i) - 16, -40},
                                  {32, 26}, std::to_string(i + 1), Color(1, 1, 1, 0.25f), Color::white, 12);
        // The label counts from 1 but the panel index from 0, so the button marked 3 passes 2. `i`
        // is captured by value because the loop variable is gone when the click comes.
        slot->onClick.AddPersistentListener([manager, i] { manager->MobileSlotInput(i); });
    }
}

}  // namespace

WeaponRig BuildWeaponRig(const PlayerRig& rig, bool mobileInput) {
    engine::BuildScope scope;
    WeaponRig built;
    engine::LayerMask::Define(Arsenal::kWeaponLayer, "Weapon");
    engine::LayerMask::Define(Arsenal::kShellLayer, "Shell");
    // Ejected shells pass through one another instead of colliding in a pile.
    engine::Physics3D::IgnoreLayerCollision(Arsenal::kShellLayer, Arsenal::kShellLayer);

    // The weapons draw over the world, after a depth clear, through a camera of their own.
    rig.camera->cullingMask &= ~(1 << Arsenal::kWeaponLayer);
    // A child of the main camera, so it follows the view without code of its own.
    SceneObject* weaponCamera = SceneObject::Create("WeaponCamera", rig.mainCamera->transform());
    auto* camera = weaponCamera->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 55;
    // The weapons sit about a quarter of a unit from the eye, so the near plane must be very
    // close; a far plane of 5 is ample for them.
    camera->nearClipPlane = 0.01f;
    camera->farClipPlane = 5;
    camera->depth = 1;
    camera->clearFlags = engine::ClearMode::Depth;
    camera->cullingMask = 1 << Arsenal::kWeaponLayer;

    built.inventory = MGInventory::BuildInventoryCanvas(rig.player->transform()).inventory;
    // Hit effects go under "Managers" when the rig has that child, otherwise straight under the
    // root.
    SceneObject* managers = rig.root->transform()->Find("Managers")
                                ? rig.root->transform()->Find("Managers")->sceneObject()
                                : rig.root;
    built.hitFX = Arsenal::BuildHitFX(managers->transform());

    // The holder must already have a child named "Sway". The audio source goes there and not on a
    // weapon, so deactivating a weapon's object leaves it active.
    Transform* sway = rig.weaponHolder->transform()->Find("Sway");
    sway->sceneObject()->AddComponent<engine::AudioSource>()->playWhenEnabled = false;
    for (const char* title : Arsenal::kWeapons) BuildWeapon(title, sway);
    built.manager = rig.weaponHolder->AddComponent<WeaponManager>();

    // Without a HUD the weapons and manager are still built, but there is no scope overlay, label
    // or touch button, and `scopeUI` stays null.
    if (rig.hud) {
        Transform* hud = rig.hud->canvas->transform();
        built.manager->scopeUI = ScopeOverlay(hud);
        // First among its siblings, so the rest of the HUD draws over the dark frame.
        built.manager->scopeUI->transform()->SetAsFirstSibling();
        // Touch builds move the labels to the top right, because the fire, aim and reload buttons
        // take the bottom right corner. WeaponText sits 40 above AmmoText: at 80 over 40, or at
        // -30 over -70 on touch.
        const Vector2 corner = mobileInput ? Vector2(1, 1) : Vector2(1, 0);
        const float y = mobileInput ? -70 : 40;
        Label("AmmoText", hud, corner, {-150, y}, {140, 36}, 16, engine::TextAnchor::MiddleRight);
        Label("WeaponText", hud, corner, {-150, y + 40}, {140, 18}, 12, engine::TextAnchor::MiddleRight);
        if (auto* reticle = rig.hud->canvas->GetComponentInChildren<ReticleAnimation>(true)) {
            reticle->shiftAmount = 14;
            reticle->coolSpeed = 8;
        }
        if (mobileInput) {
            auto* touch = hud->sceneObject()->AddComponent<MobileInput::MobileInputRig>();
            touch->manager = built.manager;
            TouchButtons(hud, built.manager, touch);
        }
    }
    return built;
}

}  // namespace MossgateFPS
