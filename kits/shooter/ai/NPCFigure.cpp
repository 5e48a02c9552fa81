/*
 * Assembles complete soldiers and zombies in code: a jointed figure of boxes, the animation clips
 * that move it, and the AI, vision and sound settings. BuildSoldier and BuildZombie both start
 * from Character, add a capsule, an animator and the AI components, then hang the figure under
 * "Model". The clips find limbs by path, such as "Model/Leg L", so the zone names and the clip
 * paths have to change together. The figure must exist before the soldier's gun, because the gun
 * is parented to the right arm, and the gun before the aiming, which needs its transform.
 */
#include "kits/shooter/ai/NPCFigure.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "kits/shooter/ai/AIControl.h"
#include "kits/shooter/ai/AimIKLite.h"
#include "kits/shooter/ai/FirePointNPC.h"
#include "kits/shooter/ai/NPCSounds.h"
#include "kits/shooter/ai/NPCVision.h"
#include "kits/shooter/ai/PlayerHitTarget.h"
#include "kits/shooter/ai/ZombieNPC.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/player/KitSounds.h"
#include "kits/shooter/world/SceneBlocks.h"

namespace MossgateFPS {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorControllerParameterType;
using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr engine::CurveInterpolation kSmooth = engine::CurveInterpolation::Smooth;
const Color kSkin(0.85f, 0.68f, 0.55f);
const Color kZombieSkin(0.45f, 0.58f, 0.4f);
const Color kZombieCloth(0.35f, 0.3f, 0.38f);
const Color kGun(0.15f, 0.15f, 0.16f);
// Shared by the nav agent and the capsule, so that path finding and collision agree on the
// character's size. The head box runs from 1.56 to 1.56 + 0.26 = 1.82, just over this height.
constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.4f;

// Creates the object already parented, so `local` is read in the parent's space.
SceneObject* Child(const std::string& name, SceneObject* parent, Vector3 local) {
    SceneObject* object = SceneObject::Create(name, parent->transform());
    object->transform()->SetLocalPosition(local);
    return object;
}

// The mesh goes on a child of its own, so the box can sit away from the pivot while the object's
// transform stays at the joint that the clips rotate.
void Paint(SceneObject* object, Vector3 size, Vector3 offset, Color color) {
    PaintFlat(Child(object->name + " Mesh", object, offset), engine::Mesh::Box(size), color);
}

// One body part. Its pivot is given in the space of "Model", whose origin is at the feet, and it
// is the point the part turns about.
struct Zone {
    const char* name;
    Vector3 pivot;
    // Serves both the drawn box and its collider. A leg's box is centred at 0.95 - 0.47 = 0.48 and
    // is 0.92 tall, so it ends at 0.02, just above the ground.
    Vector3 size;
    // The box's centre from the pivot (a limb hangs from its joint).
    Vector3 offset;
    float multiplier;
    // True for the head alone. Besides the colour it selects the lighter mass, 5 against 10, and
    // the tighter swing limit, 30 against 60.
    bool skin;
};

// The torso must stay first: Figure takes the first entry as the body that the later parts are
// jointed to.
const Zone kZones[] = {
    {"Torso", {0, 0.95f, 0}, {0.44f, 0.6f, 0.24f}, {0, 0.3f, 0}, kTorsoMultiplier, false},
    {"Head", {0, 1.56f, 0}, {0.24f, 0.26f, 0.24f}, {0, 0.13f, 0}, kHeadMultiplier, true},
    {"Arm L", {-0.3f, 1.5f, 0}, {0.13f, 0.6f, 0.13f}, {0, -0.28f, 0}, kLimbMultiplier, false},
    {"Arm R", {0.3f, 1.5f, 0}, {0.13f, 0.6f, 0.13f}, {0, -0.28f, 0}, kLimbMultiplier, false},
    {"Leg L", {-0.12f, 0.95f, 0}, {0.17f, 0.92f, 0.17f}, {0, -0.47f, 0}, kLimbMultiplier, false},
    {"Leg R", {0.12f, 0.95f, 0}, {0.17f, 0.92f, 0.17f}, {0, -0.47f, 0}, kLimbMultiplier, false},
};

// The figure under "Model": every part a hit zone with a kinematic body, jointed to the torso.
void Figure(SceneObject* root, Color skin, Color cloth, int layer) {
    SceneObject* model = Child("Model", root, {});
    model->layer = layer;
    engine::Body3D* torso = nullptr;
    for (const Zone& z : kZones) {
        SceneObject* part = Child(z.name, model, z.pivot);
        part->tag = "Flesh";
        part->layer = layer;
        Paint(part, z.size, z.offset, z.skin ? skin : cloth);
        auto* box = part->AddComponent<engine::BoxCollider>(z.size);
        box->SetCenter(z.offset);
        auto* body = part->AddComponent<engine::Body3D>();
        // Kinematic, so the clips place the part and physics does not pull it away from its pose.
        body->SetIsKinematic(true);
        body->SetMass(z.skin ? 5.0f : 10.0f);
        part->AddComponent<PlayerHitTarget>()->damageMultiplayer = z.multiplier;
        // True on the first pass only. The torso is remembered as the anchor and gets no joint,
        // since it has nothing to hang from.
        if (torso == nullptr) {
            torso = body;
            continue;
        }
        auto* joint = part->AddComponent<engine::Joint>();
        joint->SetKind(engine::JointKind::Cone);
        joint->SetSwingLimit(z.skin ? 30.0f : 60.0f);
        joint->SetConnectedBody(torso);
        // Kinematic parts need no joint; death switches it on with the ragdoll.
        joint->SetEnabled(false);
    }
}

// The animator a character's clips read their parameters from, set once the animator exists.
using AnimatorHandle = std::shared_ptr<engine::Ref<engine::Animator>>;

// A limb swinging about its joint: `degrees` at the curve's peaks, scaled by the walk's "Forward".
void Swing(AnimationClip& clip, const std::string& path, float degrees, float phase, float length,
           const AnimatorHandle& owner) {
    // Keys fall on the quarters of the clip. With length 1 and phase 1 the values are 0, 1, 0, -1,
    // 0 at 0, 0.25, 0.5, 0.75 and 1; equal ends let the loop close without a jump. A phase of -1
    // gives the opposite swing.
    const float q = length / 4;
    const float a = phase;
    clip.SetCallbackCurve(
        path, AnimationCurve::FromPoints({{0, 0}, {q, a}, {2 * q, 0}, {3 * q, -a}, {length, 0}}, kSmooth),
        [degrees, owner](SceneObject* limb, float value) {
            // Looked up while the clip plays, not when it is built, because the handle is still
            // empty at that point. With no animator the stride is 0 and the limb hangs straight.
            const engine::Animator* animator = owner->get();
            // Full swing is reached at a Forward of 2/3. At 0.4 the stride is 0.6, so a 35 degree
            // leg peaks at 21 degrees. A negative Forward clamps to 0 and gives no swing.
            const float stride =
                animator != nullptr ? engine::math::Clamp01(animator->GetFloat("Forward") * 1.5f) : 0;
            limb->transform()->SetLocalEulerAngles({value * degrees * stride, 0, 0});
        });
}

// Holds a part at a fixed local angle about x (arms out for a zombie, a rifle raised).
void Hold(AnimationClip& clip, const std::string& path, float degrees, float length) {
    // A flat curve still writes the angle as the clip plays, which replaces whatever angle another
    // clip left. At -80 a hanging arm is nearly level and points forward along +z.
    clip.SetCallbackCurve(path, AnimationCurve::Constant(0, length, degrees),
                          [](SceneObject* part, float value) {
                              part->transform()->SetLocalEulerAngles({value, 0, 0});
                          });
}

// The model's height: down when crouching, back up when walking.
void Lower(AnimationClip& clip, float drop, float length) {
    // Writes the whole local position, so "Model" has to stay at x and z of 0 under its root.
    clip.SetCallbackCurve("Model", AnimationCurve::Constant(0, length, drop),
                          [](SceneObject* model, float value) {
                              model->transform()->SetLocalPosition({0, value, 0});
                          });
}

// Of these, the clips and transitions built here read just two: Forward, which scales the swing,
// and Crouch, which switches the soldier's base state.
void AddParameters(AnimatorController& controller, bool soldier) {
    using P = AnimatorControllerParameterType;
    for (const char* name : {"Forward", "Turn", "Jump", "JumpLeg"}) controller.AddParameter(name, P::Float);
    for (const char* name : {"OnGround", "Crouch"}) controller.AddParameter(name, P::Bool);
    if (soldier) {
        controller.AddParameter("Horizontal", P::Float);
        controller.AddParameter("LookAtTarget", P::Bool);
    }
}

// Opposite limbs move together: the left leg and right arm have phase 1, the right leg and left
// arm -1. A zombie's arms stay raised instead, at slightly different angles, while its legs swing
// as a soldier's do.
std::shared_ptr<AnimationClip> Walk(const char* name, bool zombie, const AnimatorHandle& owner) {
    auto clip = AnimationClip::Create(name, 1.0f, engine::WrapMode::Loop);
    Swing(*clip, "Model/Leg L", 35, 1, 1, owner);
    Swing(*clip, "Model/Leg R", 35, -1, 1, owner);
    if (zombie) {
        Hold(*clip, "Model/Arm L", -80, 1);
        Hold(*clip, "Model/Arm R", -75, 1);
    } else {
        Swing(*clip, "Model/Arm L", 30, -1, 1, owner);
        Swing(*clip, "Model/Arm R", 30, 1, 1, owner);
    }
    // Not idle despite the zero: it lifts the model back up after Crouched has lowered it by 0.35.
    Lower(*clip, 0, 1);
    return clip;
}

// The base layer flips between standing and crouching on the Crouch flag, and a second layer
// carries the gun's movements, so a shot or a reload can play in either stance.
std::shared_ptr<AnimatorController> SoldierController(const AnimatorHandle& owner) {
    auto controller = AnimatorController::Create("Soldier");
    AddParameters(*controller, true);
    auto& base = controller->AddLayer("Base Layer");
    base.AddState("Grounded", Walk("Grounded", false, owner))
        .AddTransition("Crouched")
        .AddCondition(AnimatorConditionMode::If, 0, "Crouch");
    auto crouched = AnimationClip::Create("Crouched", 1.0f, engine::WrapMode::Loop);
    // Low enough to hide behind a crate, high enough to shoot over it.
    Lower(*crouched, -0.35f, 1);
    // The legs are held, not swung, so Forward has no effect on them while crouched.
    Hold(*crouched, "Model/Leg L", -50, 1);
    Hold(*crouched, "Model/Leg R", -20, 1);
    base.AddState("Crouched", crouched)
        .AddTransition("Grounded")
        .AddCondition(AnimatorConditionMode::IfNot, 0, "Crouch");

    auto& upper = controller->AddLayer("Upper Body");
    // At weight 0 the layer adds nothing until code raises it. No transition leads into Shot or
    // Reload either, so code has to start them; both fall back to Empty when their clip has run
    // out.
    upper.defaultWeight = 0;
    upper.AddState("Empty");
    // A recoil: -0.5 is the gun's resting height from HeldWeapon, and the barrel points down the
    // arm, so the rise to -0.44 pushes the gun back by 0.06 before it settles. Change the resting
    // height in both clips and in HeldWeapon together.
    auto shot = AnimationClip::Create("Shot", 0.15f);
    shot->SetCurve("Model/Arm R/Rifle", "localPosition.y",
                   AnimationCurve::FromPoints({{0, -0.5f}, {0.04f, -0.44f}, {0.15f, -0.5f}}, kSmooth));
    upper.AddState("Shot", shot).AddTransition("Empty").hasExitTime = true;
    // The gun is drawn 0.2 up the arm by 0.4 s, kept there until 1.1 s and returned to rest at 1.5
    // s.
    auto reload = AnimationClip::Create("Reload", 1.5f);
    reload->SetCurve(
        "Model/Arm R/Rifle", "localPosition.y",
        AnimationCurve::FromPoints({{0, -0.5f}, {0.4f, -0.3f}, {1.1f, -0.3f}, {1.5f, -0.5f}}, kSmooth));
    upper.AddState("Reload", reload).AddTransition("Empty").hasExitTime = true;
    return controller;
}

std::shared_ptr<AnimatorController> ZombieController(const AnimatorHandle& owner) {
    auto controller = AnimatorController::Create("Zombie");
    AddParameters(*controller, false);
    auto& base = controller->AddLayer("Base Layer");
    base.AddState("Grounded", Walk("Shamble", true, owner));
    // Both arms start and end at the angles Walk holds, -80 and -75, so entering and leaving the
    // blow causes no jump. They rise until 0.35 s and come down by 0.55 s.
    auto attack = AnimationClip::Create("Attack", 1.2f);
    attack->SetCallbackCurve(
        "Model/Arm L",
        AnimationCurve::FromPoints({{0, -80}, {0.35f, -160}, {0.55f, -40}, {1.2f, -80}}, kSmooth),
        [](SceneObject* arm, float value) {
            arm->transform()->SetLocalEulerAngles({value, 0, 0});
        });
    attack->SetCallbackCurve(
        "Model/Arm R",
        AnimationCurve::FromPoints({{0, -75}, {0.35f, -165}, {0.55f, -35}, {1.2f, -75}}, kSmooth),
        [](SceneObject* arm, float value) {
            arm->transform()->SetLocalEulerAngles({value, 0, 0});
        });
    // Raised at 0.5 s, while the arms are on their way down and just before their lowest point at
    // 0.55 s, so the hit matches the visible blow. Retiming the curves means moving this too.
    attack->AddEvent({0.5f, "FightHit", {}});
    auto& state = base.AddState("Attack", attack);
    auto& back = state.AddTransition("Grounded");
    back.hasExitTime = true;
    back.duration = 0.1f;
    return controller;
}

// The root every character shares: agent, body, audio and animator.
SceneObject* Character(const std::string& name, Vector3 position, float yaw, int layer) {
    SceneObject* root = SceneObject::Create(name);
    root->layer = layer;
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
    root->AddComponent<engine::AudioSource>()->playWhenEnabled = false;
    auto* agent = root->AddComponent<engine::NavAgent>();
    agent->radius = kRadius;
    agent->height = kHeight;
    agent->acceleration = 12;
    agent->angularSpeed = 360;
    // Kinematic, so gravity and collisions do not push the root about while the character is being
    // steered.
    root->AddComponent<engine::Body3D>()->SetIsKinematic(true);
    return root;
}

engine::CapsuleCollider* Capsule(SceneObject* root, bool trigger) {
    auto* capsule = root->AddComponent<engine::CapsuleCollider>(kRadius, kHeight);
    // The centre is half the height up, at 0.9, which puts the capsule's bottom at the root's
    // origin, where the feet are.
    capsule->SetCenter({0, kHeight / 2, 0});
    capsule->SetIsTrigger(trigger);
    return capsule;
}

NPCVision* Eyes(SceneObject* root) {
    // Inside the head, so its own head never blocks a sight ray.
    return Child("Vision", root, {0, 1.66f, 0.04f})->AddComponent<NPCVision>();
}

// A plain rifle for a scene without the weapons' templates.
SceneObject* StandInRifle(SceneObject* arm) {
    // Left at the arm's origin, because HeldWeapon places and turns whichever gun it gets.
    SceneObject* rifle = Child("Rifle", arm, {});
    rifle->tag = "Item";
    Paint(rifle, {0.06f, 0.1f, 0.75f}, {0, 0, 0.2f}, kGun);
    rifle->AddComponent<engine::BoxCollider>(Vector3(0.06f, 0.1f, 0.75f))->SetCenter({0, 0, 0.2f});
    // A template brings its own Item; here one is filled in by hand, as a single weapon that does
    // not stack.
    auto* item = rifle->AddComponent<MGInventory::Item>();
    item->id = 1;
    item->title = "Rifle";
    item->type = "Weapon";
    item->width = 2;
    item->height = 1;
    item->stackable = false;
    item->maxStackSize = 1;
    item->stackSize = 1;
    return rifle;
}

// The held weapon, made from `weapon` when given: an item that falls when the soldier dies, with the
// muzzle marker and its flash.
MGInventory::Item* HeldWeapon(SceneObject* arm, const engine::Template& weapon, SceneObject*& flash) {
    SceneObject* gun = nullptr;
    Vector3 muzzle(0, 0.02f, 0.6f);
    if (weapon.valid()) {
        gun = engine::Instantiate(weapon, arm->transform());
        // Gives the copy the template's plain name. The Shot and Reload clips look for "Model/Arm
        // R/Rifle", so a template has to be called Rifle for them to move its gun.
        gun->name = weapon.name();
        muzzle = {0, 0.015f, 0.42f};
        if (auto* it = gun->GetComponent<MGInventory::Item>()) it->madeFrom = weapon;
    } else {
        gun = StandInRifle(arm);
    }
    // Near the hand, as the arm's box ends at -0.58. The quarter turn about x points the barrel
    // down the arm, so raising the arm levels the gun forward.
    gun->transform()->SetLocalPosition({0, -0.5f, 0.08f});
    gun->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    // Off while held, so the gun does not block shots or collide with its bearer.
    if (auto* box = gun->GetComponent<engine::Collider>()) box->SetEnabled(false);
    auto* body = gun->GetComponent<engine::Body3D>();
    // A template may come with a body of its own; one is added only when it has none. Kinematic,
    // it follows the arm.
    if (body == nullptr) body = gun->AddComponent<engine::Body3D>();
    body->SetIsKinematic(true);
    SceneObject* point = Child("FirePoint", gun, muzzle);
    point->AddComponent<FirePointNPC>();
    flash = Child("Muzzle Flash", point, {0, 0, 0.05f});
    engine::Material glow;
    glow.color = Color(1, 0.85f, 0.3f);
    glow.shading = engine::Shading::Unlit;
    flash->AddComponent<engine::MeshRenderer>(engine::Mesh::Box({0.12f, 0.12f, 0.2f}), glow)->castShadows =
        false;
    // Hidden from the start; the soldier receives it as fireFX and shows it when firing.
    flash->SetActive(false);
    // BuildSoldier takes the gun's transform from this Item, so a weapon template needs an Item on
    // its root object.
    return gun->GetComponent<MGInventory::Item>();
}

}  // namespace

NPC* BuildSoldier(const SoldierSpawn& s) {
    SceneObject* root = Character(s.name, s.position, s.yaw, 0);
    // A trigger: the visions find the soldier by it, while shots pass to the hit zones inside.
    Capsule(root, true);
    // The clips need the animator, and the animator needs the controller made of those clips. An
    // empty handle breaks the circle: the clips capture it, and it is filled once AddComponent
    // returns. The captured copies keep the handle alive after this function ends.
    auto owner = std::make_shared<engine::Ref<engine::Animator>>();
    *owner = root->AddComponent<engine::Animator>(SoldierController(owner));
    auto* npc = root->AddComponent<NPC>();
    root->AddComponent<AIControl>();
    Figure(root, kSkin, s.cloth, 0);
    // Works only after Figure has run, since that is what creates "Arm R" under "Model".
    SceneObject* arm = root->transform()->Find("Model/Arm R")->sceneObject();
    SceneObject* flash = nullptr;
    MGInventory::Item* rifle = HeldWeapon(arm, s.weapon, flash);

    auto* aim = root->AddComponent<AimIKLite>();
    // Aiming turns the right arm alone, to bring the gun's forward axis, its barrel, onto the
    // target.
    aim->bones = {arm->transform()};
    aim->aimTransform = rifle->transform();
    aim->axis = Vector3::forward;

    npc->debug = s.debug;
    npc->myFraction = s.fraction;
    npc->defaultBehavior = s.behavior;
    npc->fireSFX = NPCSounds::RifleShot();
    npc->painSFX = KitSounds::Pain();
    npc->ricochetSFX = NPCSounds::Ricochets();
    npc->fireFX = flash;
    npc->dropWeaponItem = rifle;
    npc->shotLayerMask = s.shotLayers;
    npc->m_GroundCheckDistance = 0.3f;
    npc->targetToFollow = s.follow;
    npc->followSpeed = s.followSpeed;
    for (std::size_t i = 0; i < s.patrol.size(); ++i) {
        // Created without a parent, so the route stays put in the world while the soldier walks
        // along it.
        SceneObject* point = SceneObject::Create(s.name + " Patrol " + std::to_string(i));
        point->transform()->SetPosition(s.patrol[i]);
        npc->patrolPoints.emplace_back(point->transform());
    }

    NPCVision* vision = Eyes(root);
    vision->targetFraction = s.targetFraction;
    vision->playerIsFriendly = s.playerIsFriendly;
    vision->layerMaskForVision = s.visionLayers;
    return npc;
}

ZombieNPC* BuildZombie(const ZombieSpawn& s) {
    SceneObject* root = Character(s.name, s.position, s.yaw, s.layer);
    // Solid, unlike the soldier's trigger, so the zombie's capsule itself stops what runs into it.
    Capsule(root, false);
    auto owner = std::make_shared<engine::Ref<engine::Animator>>();
    *owner = root->AddComponent<engine::Animator>(ZombieController(owner));
    auto* zombie = root->AddComponent<ZombieNPC>();
    root->AddComponent<AIControl>()->usedByZombie = true;
    // The parts take the same layer as the root, so a mask that picks out zombies covers the hit
    // zones as well.
    Figure(root, kZombieSkin, kZombieCloth, s.layer);
    zombie->isAgressive = s.aggressive;
    zombie->runSpeed = s.runSpeed;
    zombie->roar = NPCSounds::Roar();
    zombie->attackSounds = NPCSounds::ZombieBlows();
    zombie->m_GroundCheckDistance = 0.3f;
    zombie->agent = root->GetComponent<engine::NavAgent>();
    // The vision keeps its own defaults here; a zombie's spawn sets neither a target fraction nor
    // vision layers on it.
    Eyes(root);
    return zombie;
}

}  // namespace MossgateFPS
