/*
 * Builds an outdoor level from simple shapes, one helper per area, each called once or twice from
 * BuildKitYard after light and fog are set. The helpers share only the colour constants. A prop
 * with several parts hangs them under one root object in local coordinates, so that moving,
 * animating or switching the root takes the parts along. Behaviour comes from components whose
 * references are filled in by hand here, which is why the objects they point to are created first.
 * The player's entry point, rig, gate and loot follow once the ground and props stand.
 */
#include "kits/shooter/yard/KitYardScene.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneLighting.h"
#include "kits/shooter/building/BuildingSite.h"
#include "kits/shooter/props/Anomaly.h"
#include "kits/shooter/props/DistanceDisable.h"
#include "kits/shooter/props/HeliRotor.h"
#include "kits/shooter/props/HeliTrigger.h"
#include "kits/shooter/props/PropSounds.h"
#include "kits/shooter/props/RadioactiveZone.h"
#include "kits/shooter/range/KitRangeLoot.h"
#include "kits/shooter/range/RangeHelp.h"
#include "kits/shooter/save/KitGates.h"
#include "kits/shooter/save/KitRig.h"
#include "kits/shooter/world/GameManagerDemo.h"
#include "kits/shooter/world/SceneBlocks.h"

namespace MossgateFPS {

using engine::Color;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

const Color kGrass(0.42f, 0.47f, 0.3f);
const Color kConcrete(0.58f, 0.58f, 0.57f);
const Color kStone(0.6f, 0.57f, 0.52f);
const Color kMetal(0.5f, 0.55f, 0.6f);
const Color kWood(0.62f, 0.43f, 0.24f);
const Color kCanvas(0.45f, 0.5f, 0.35f);
const Color kHull(0.3f, 0.36f, 0.3f);

// Sets up an endless loop that is tied to the object being enabled, so callers control it through
// the object rather than by starting the clip. Radiation switches its two objects off after this
// call, while Helicopter leaves the rotor on and uses the returned source to halve the volume.
engine::AudioSource* Hum(SceneObject* object, std::shared_ptr<engine::AudioClip> clip) {
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = std::move(clip);
    source->loop = true;
    source->playWhenEnabled = true;
    return source;
}

// The ground slab is 3 thick and centred at -1.5, which puts its top at y = 0. Heights elsewhere
// in the yard count from that level: a block standing on the ground has its centre at half its
// height.
void Field() {
    // Open ground: buildings may stand on it, so it carries the placement tag.
    SolidBlock("Terrain", {0, -1.5f, 0}, {100, 3, 100}, kGrass, "Terrain");
    // One fence side is turned about the middle of the field in quarter steps. The size vector is
    // turned instead of the block, so at 90 degrees the 102 lies along z; this works only for
    // right angles. The inner face is at 50.5 - 0.5 = 50, the edge of the ground, and 102 rather
    // than 100 makes the sides meet at the corners.
    for (int side = 0; side < 4; ++side) {
        const Quaternion turn = Quaternion::Euler(0, static_cast<float>(side) * 90.0f, 0);
        SolidBlock("Fence", turn * Vector3(0, 1, 50.5f), turn * Vector3(102, 2, 1), kStone, "Untagged");
    }
    SolidBlock("Spawn Pad", {0, 0.05f, -40}, {6, 0.1f, 6}, kConcrete, "Concrete");
    SolidBlock("Shed", {-30, 1.5f, -25}, {6, 3, 4}, kWood, "Wood");
    // The walls end at 1.5 + 1.5 = 3 and the roof spans 3.0 to 3.2, so it rests on them and
    // overhangs by 0.3 on each side.
    SolidBlock("Shed Roof", {-30, 3.1f, -25}, {6.6f, 0.2f, 4.6f}, kMetal, "Metal");
}

// A spot of radiation east of the path: a stain on the ground and leaking drums, heard from 15 m,
// costing 2 health a second within 5 m.
void Radiation() {
    SceneObject* zone = SceneObject::Create("RadioactiveZone");
    zone->transform()->SetPosition({22, 0, -5});
    SceneObject* stain = SceneObject::Create("Stain", zone->transform());
    stain->transform()->SetLocalPosition({0, 0.02f, 0});
    PaintFlat(stain, Mesh::Cylinder(4.5f, 0.04f, 24), Color(0.55f, 0.65f, 0.15f))->castShadows = false;
    const Color drum(0.75f, 0.62f, 0.12f);
    for (const Vector3 at :
         {Vector3(-0.8f, 0.45f, 0.3f), Vector3(0.6f, 0.45f, -0.5f), Vector3(0.2f, 0.45f, 0.9f)}) {
        SceneObject* barrel = SceneObject::Create("Drum", zone->transform());
        barrel->tag = "Metal";
        barrel->transform()->SetLocalPosition(at);
        PaintFlat(barrel, Mesh::Cylinder(0.3f, 0.9f, 16), drum);
        // The box is as wide as the drum's diameter, 2 * 0.3, and as high as the drum; only its
        // corners reach past the round side.
        barrel->AddComponent<engine::BoxCollider>(Vector3(0.6f, 0.9f, 0.6f));
    }
    auto* rad = zone->AddComponent<RadioactiveZone>();
    rad->timeToDamage = 1;
    rad->heigerSource = SceneObject::Create("GeigerLow", zone->transform());
    Hum(rad->heigerSource, PropSounds::GeigerLow());
    // Starts off, because its loop would otherwise play from the moment the scene begins. The low
    // and high sounds sit on separate children so that each can be switched without the other.
    rad->heigerSource->SetActive(false);
    rad->heigerSourceHi = SceneObject::Create("GeigerHigh", zone->transform());
    Hum(rad->heigerSourceHi, PropSounds::GeigerHigh());
    rad->heigerSourceHi->SetActive(false);
}

// A shimmer in the air that kicks whoever walks in.
void AnomalyAt(const char* name, Vector3 at) {
    SceneObject* patch = SceneObject::Create(name);
    patch->transform()->SetPosition(at);
    auto* look = PaintFlat(patch, Mesh::Sphere(1.4f, 20, 12), Color(0.55f, 0.75f, 0.95f, 0.35f));
    look->castShadows = false;
    // The trigger has the same 1.4 radius as the visible sphere, so the effect begins where the
    // shimmer does. Being a trigger, it lets the player walk in instead of blocking the way.
    patch->AddComponent<engine::SphereCollider>(1.4f)->SetIsTrigger(true);
    // Unlike the sources made by Hum, this one gets no clip and stays silent when enabled; the
    // burst sound is handed to the Anomaly component instead.
    auto* source = patch->AddComponent<engine::AudioSource>();
    source->playWhenEnabled = false;
    patch->AddComponent<Anomaly>()->anomalyEnterReaction = PropSounds::AnomalyBurst();
}

// Builds a controller with a single state that drives only the height: it holds 0.1 for the first
// 2 seconds, then climbs smoothly to 40 at 10 seconds. The starting 0.1 equals the height at which
// Helicopter places the body, so the machine doesn't jump when the animation begins. Change the
// two together.
std::shared_ptr<engine::AnimatorController> TakeOff() {
    auto clip = engine::AnimationClip::Create("TakeOff", 10);
    clip->SetCurve("", "localPosition.y",
                   engine::AnimationCurve::FromPoints({{0, 0.1f}, {2, 0.1f}, {10, 40}},
                                                      engine::CurveInterpolation::Smooth));
    auto controller = engine::AnimatorController::Create("Helicopter");
    controller->AddLayer("Base Layer").AddState("TakeOff", clip);
    return controller;
}

// A helicopter on its pad, rotor turning; walking onto the pad sends it up and away.
void Helicopter() {
    const Vector3 pad(6, 0, 18);
    SolidBlock("Helipad", pad + Vector3(0, 0.05f, 0), {12, 0.1f, 12}, kConcrete, "Concrete");
    SceneObject* heli = SceneObject::Create("Helicopter");
    heli->transform()->SetPosition(pad + Vector3(0, 0.1f, 0));
    // Nose to the south, where the player comes from.
    heli->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    auto* animator = heli->AddComponent<engine::Animator>(TakeOff());
    // The take-off would start with the scene if the animator stayed enabled. The trigger zone
    // below receives this pointer.
    animator->SetEnabled(false);
    engine::Transform* body = heli->transform();
    // Positions are local to the body, with the nose towards +z. The boom runs from z = -7 to -2
    // and so meets the back of the cabin at -2. After the half turn above, the tail points north.
    SolidBlock("Cabin", {0, 1.4f, 0}, {2.4f, 2.2f, 4}, kHull, "Metal", Quaternion::identity, body);
    SolidBlock("Tail Boom", {0, 1.9f, -4.5f}, {0.5f, 0.5f, 5}, kHull, "Metal", Quaternion::identity, body);
    SolidBlock("Tail Fin", {0, 2.6f, -6.8f}, {0.15f, 1.4f, 0.8f}, kHull, "Metal", Quaternion::identity, body);
    SolidBlock("Skid Left", {-1.1f, 0.1f, 0}, {0.15f, 0.15f, 4.4f}, kMetal, "Metal", Quaternion::identity,
               body);
    SolidBlock("Skid Right", {1.1f, 0.1f, 0}, {0.15f, 0.15f, 4.4f}, kMetal, "Metal", Quaternion::identity,
               body);
    // The rotor has its own object so that it can spin without turning the hull, yet it still
    // rises with the body. At 2.7 it clears the cabin top, 1.4 + 1.1 = 2.5.
    SceneObject* rotor = SceneObject::Create("Rotor", body);
    rotor->transform()->SetLocalPosition({0, 2.7f, 0});
    rotor->AddComponent<HeliRotor>();
    Hum(rotor, PropSounds::Rotor())->volume = 0.5f;
    // Each bar is 9 long and centred on the hub, so two crossed bars look like four blades of 4.5.
    for (const float yaw : {0.0f, 90.0f}) {
        SceneObject* blade = SceneObject::Create("Blade", rotor->transform());
        blade->transform()->SetLocalRotation(Quaternion::Euler(0, yaw, 0));
        blade->transform()->SetLocalScale({9, 0.06f, 0.3f});
        PaintFlat(blade, Mesh::Box(), Color(0.15f, 0.15f, 0.15f))->castShadows = false;
    }
    // The zone is not a child of the helicopter, so it stays on the ground when the machine
    // climbs. At 14 by 14 around a 12 by 12 pad, it is entered 1 m before the pad's edge.
    SceneObject* spot = SceneObject::Create("HeliTrigger");
    spot->transform()->SetPosition(pad + Vector3(0, 1, 0));
    spot->transform()->SetLocalScale({14, 2, 14});
    spot->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    spot->AddComponent<HeliTrigger>()->heliAnimator = animator;
}

// A camp in the far corner, switched on only within 50 m of its middle.
void Camp() {
    const Vector3 middle(-30, 0, 35);
    SceneObject* camp = SceneObject::Create("Camp");
    camp->transform()->SetPosition(middle);
    engine::Transform* root = camp->transform();
    for (const float x : {-4.0f, 4.0f}) {
        // Mirrors the tilt: the tent at x = -4 leans by +45 degrees and the one at x = 4 by -45.
        const float side = x < 0 ? 1.0f : -1.0f;
        SolidBlock("Tent", {x, 0.9f, 0}, {2.2f, 1.8f, 3}, kCanvas, "Untagged",
                   Quaternion::Euler(0, 0, 45 * side), root);
    }
    SolidBlock("Campfire Stones", {0, 0.1f, 2}, {1.2f, 0.2f, 1.2f}, kStone, "Untagged", Quaternion::identity,
               root);
    SceneObject* fire = SceneObject::Create("Campfire", root);
    fire->transform()->SetLocalPosition({0, 0.45f, 2});
    PaintFlat(fire, Mesh::Sphere(0.35f, 12, 8), Color(1, 0.55f, 0.15f))->castShadows = false;
    SolidBlock("Crate", {3, 0.4f, 4}, {0.8f, 0.8f, 0.8f}, kWood, "Wood", Quaternion::identity, root);
    SolidBlock("Crate", {3.9f, 0.4f, 4.2f}, {0.8f, 0.8f, 0.8f}, kWood, "Wood", Quaternion::identity, root);
    SolidBlock("Log", {-1.6f, 0.2f, 2}, {0.4f, 0.4f, 1.8f}, kWood, "Wood", Quaternion::identity, root);
    // The watcher stands outside the camp's hierarchy. As part of the camp it would be switched
    // off together with it and could not bring it back.
    SceneObject* watch = SceneObject::Create("CampWatch");
    watch->transform()->SetPosition(middle);
    watch->AddComponent<DistanceDisable>()->objToDisable = camp;
}

}  // namespace

void BuildKitYard() {
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    engine::SceneLighting::SetAmbientLight(Color(0.55f, 0.56f, 0.58f));
    // Linear fog from 30 to 95 softens the camp's appearance: at its 50 m limit about (50 - 30) /
    // 65 = 31% of the view is already fog.
    engine::SceneLighting::SetFog({true, Color(0.7f, 0.74f, 0.72f), engine::FogMode::Linear, 0, 30, 95});
    SceneObject* sun = SceneObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, 30, 0});
    sun->AddComponent<engine::Light>()->intensity = 0.85f;

    Field();
    Radiation();
    AnomalyAt("Anomaly", {-10, 1.2f, -12});
    AnomalyAt("Anomaly", {-4, 1.2f, 4});
    Helicopter();
    Camp();

    // The entry and the player's position below repeat the same point, 1 m above the top of the
    // spawn pad at 0.1. Moving the start means changing both and the pad in Field.
    BuildLevelEntry({0, 1.1f, -40}, 0);
    KitRigOptions options;
    options.player.position = {0, 1.1f, -40};
    KitLevelRig(options);
    BuildYardGate();
    BuildKitYardLoot();
    LayMaterialPile({4, 0, -34}, 6, 4);
    BuildRangeHelp(false, "Welcome to the yard");
    SceneObject::Create("GameManager")->AddComponent<GameManagerDemo>();
}

}  // namespace MossgateFPS
