/*
 * Lays out the test range from plain blocks and puts the player rig in it. Both public builders
 * run the same base routine, which sets light and fog, raises the ground and obstacles, then makes
 * the rig, the help and the armoury; two flags choose touch input and the level entry. The desktop
 * range goes on to add the fight, the building plot, the loot and the gate, while the touch range
 * adds just the loot. Fog has to be set before the pond, and the booth has to exist before the
 * rig.
 */
#include "kits/shooter/range/KitRangeScene.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneLighting.h"
#include "kits/shooter/inventory/Consumables.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/player/ConsumeEvents.h"
#include "kits/shooter/player/KitSounds.h"
#include "kits/shooter/range/ArmouryRange.h"
#include "kits/shooter/range/BoothLamps.h"
#include "kits/shooter/range/KitRangeFight.h"
#include "kits/shooter/range/KitRangeLoot.h"
#include "kits/shooter/range/RangeBuilding.h"
#include "kits/shooter/range/RangeHelp.h"
#include "kits/shooter/save/KitGates.h"
#include "kits/shooter/save/KitRig.h"
#include "kits/shooter/world/GameManagerDemo.h"
#include "kits/shooter/world/SceneBlocks.h"
#include "kits/shooter/world/WaterVolumePostProcessing.h"
#include "kits/shooter/world/WaterVolumeTrigger.h"

namespace MossgateFPS {

using engine::Color;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

const Color kDirt(0.55f, 0.42f, 0.3f);
const Color kConcrete(0.58f, 0.58f, 0.57f);
const Color kWood(0.62f, 0.43f, 0.24f);
const Color kMetal(0.5f, 0.55f, 0.6f);
const Color kStone(0.6f, 0.57f, 0.52f);
const Color kTower(0.48f, 0.5f, 0.56f);

// A ramp whose top surface runs from `from` up to `to` (both on its centre line), `width` wide.
void Ramp(const char* name, Vector3 from, Vector3 to, float width, Color color, const char* tag) {
    // The block's forward axis is turned along the slope, so its length is the slope's length and
    // not the ground distance: the tower ramp covers 33 along z and 18 up, which gives about 37.6.
    const Vector3 run = to - from;
    const float length = run.magnitude();
    const Quaternion turn = Quaternion::LookRotation(run);
    const float thickness = 0.4f;
    // The centre is moved down by half the thickness along the tilted up axis, so the top face,
    // not the block's middle, passes through both end points.
    const Vector3 centre = (from + to) * 0.5f - (turn * Vector3::up) * (thickness * 0.5f);
    SolidBlock(name, centre, {width, thickness, length}, color, tag, turn);
}

void Ground() {
    // Four slabs around the pond's hole, 3 m deep so the pond has walls.
    const float top = 0;
    const float depth = 3;
    const float y = top - depth / 2;
    // South ends at z 15 and north starts at 25; west ends at x -5 and east starts at 5. That
    // leaves a 10 by 10 hole centred on z 20, which must match the pond's floor and water.
    SolidBlock("Ground South", {0, y, -12.5f}, {80, depth, 55}, kDirt, "Dirt");
    SolidBlock("Ground North", {0, y, 32.5f}, {80, depth, 15}, kDirt, "Dirt");
    SolidBlock("Ground West", {-22.5f, y, 20}, {35, depth, 10}, kDirt, "Dirt");
    SolidBlock("Ground East", {22.5f, y, 20}, {35, depth, 10}, kDirt, "Dirt");
    SolidBlock("Pad", {0, 0.05f, 0}, {10, 0.1f, 10}, kConcrete, "Concrete");
    // A low border shows where the range ends; walls keep the player in.
    for (int side = 0; side < 4; ++side) {
        const float a = static_cast<float>(side) * 90.0f;
        const Quaternion turn = Quaternion::Euler(0, a, 0);
        // Each block is 82 long and centred 40.5 out, so its inner face is at 40, the edge of the
        // ground, and neighbouring blocks overlap at the corners.
        SolidBlock("Border", turn * Vector3(0, 1, 40.5f), turn * Vector3(82, 2, 1), kStone, "Untagged");
    }
}

void Tower() {
    // An 18 m tower reached by a ramp along its west side.
    SolidBlock("Tower", {20, 9, 22}, {6, 18, 6}, kTower, "Concrete");
    Ramp("Tower Ramp", {15.5f, 0, -14}, {15.5f, 18, 19}, 3, kStone, "Concrete");
    SolidBlock("Tower Landing", {15.5f, 17.8f, 22}, {3, 0.4f, 6}, kStone, "Concrete");
    SolidBlock("Tower Rail", {22.9f, 18.5f, 22}, {0.2f, 1, 6}, kMetal, "Metal");
}

void Ledge() {
    SolidBlock("Ledge", {-22, 2, 6}, {8, 4, 6}, kStone, "Concrete");
    Ramp("Ledge Ramp", {-22, 0, -6}, {-22, 4, 3}, 2.5f, kStone, "Concrete");
}

void Tunnel() {
    // 1.3 m of headroom: only a crouching player gets through.
    const float x = -22;
    const float z = -22;
    SolidBlock("Tunnel Wall West", {x - 1.4f, 1, z}, {0.8f, 2, 7}, kStone, "Untagged");
    SolidBlock("Tunnel Wall East", {x + 1.4f, 1, z}, {0.8f, 2, 7}, kStone, "Untagged");
    // The underside is at 1.65 - 0.35 = 1.3. The roof is as wide as both walls and the 2 m passage
    // between them: 0.8 + 2 + 0.8 = 3.6.
    SolidBlock("Tunnel Roof", {x, 1.65f, z}, {3.6f, 0.7f, 7}, kStone, "Untagged");
}

void Pond() {
    SolidBlock("Pond Floor", {0, -3, 20}, {10, 1, 10}, Color(0.45f, 0.4f, 0.3f), "Dirt");
    SolidBlock("Deck", {0, 0.1f, 13.5f}, {6, 0.2f, 3}, kWood, "Wood");
    SceneObject* water = SceneObject::Create("Water");
    // The water fills the hole from -2.5, the top of the pond floor, to 0, level with the ground.
    water->transform()->SetPosition({0, -1.25f, 20});
    water->transform()->SetLocalScale({10, 2.5f, 10});
    auto* surface = PaintFlat(water, Mesh::Box(), Color(0.2f, 0.45f, 0.75f, 0.55f));
    surface->castShadows = false;
    water->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* look = water->AddComponent<WaterVolumePostProcessing>();
    // Takes the fog in force at this moment, so SetFog must already have run; otherwise `standard`
    // would hold whatever fog was set before.
    look->standard.fog = engine::SceneLighting::fog();
    look->water.tint = Color(0.1f, 0.3f, 0.55f, 0.45f);
    look->water.fog = {true, Color(0.12f, 0.3f, 0.45f), engine::FogMode::Linear, 0, 0.5f, 9};
    water->AddComponent<WaterVolumeTrigger>();
}

void CornerWall() {
    SolidBlock("Corner Wall North", {-28, 1.5f, 26}, {8, 3, 0.4f}, kStone, "Untagged");
    SolidBlock("Corner Wall West", {-31.8f, 1.5f, 22.2f}, {0.4f, 3, 8}, kStone, "Untagged");
}

void Medkit() {
    SolidBlock("Table", {4, 0.4f, 3}, {1.4f, 0.8f, 0.8f}, kWood, "Wood");
    MGInventory::PlaceItem(MGInventory::ConsumableItem("Medkit"), {4, 0.9f, 3})->name = "Medkit";
}

BoothLamps* Booth() {
    SolidBlock("Booth Plate", {-6, 0.03f, 3}, {3, 0.06f, 2.4f}, kMetal, "Metal");
    auto* lamps = SceneObject::Create("Booth")->AddComponent<BoothLamps>();
    auto post = [](const char* name, const char* tag, float x) {
        SolidBlock(name, {x, 0.7f, 3.8f}, {0.25f, 1.4f, 0.25f}, Color(0.3f, 0.32f, 0.36f), tag);
        SceneObject* lamp = SceneObject::Create((std::string(name) + " Lamp").c_str());
        lamp->transform()->SetPosition({x, 1.55f, 3.8f});
        return PaintFlat(lamp, Mesh::Sphere(0.15f, 12, 8), Color(0.25f, 0.22f, 0.18f));
    };
    lamps->engineLamp = post("StartEngine", "StartEngine", -6.6f);
    lamps->directionLamp = post("ChangeDirection", "ChangeDirection", -5.4f);
    return lamps;
}

void BuildRange(bool mobileInput, bool withGate) {
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    engine::SceneLighting::SetAmbientLight(Color(0.55f, 0.56f, 0.6f));
    engine::SceneLighting::SetFog({true, Color(0.62f, 0.78f, 0.92f), engine::FogMode::Linear, 0, 45, 140});
    SceneObject* sun = SceneObject::Create("Sun");
    sun->transform()->SetEulerAngles({55, -35, 0});
    sun->AddComponent<engine::Light>()->intensity = 0.9f;

    Ground();
    Tower();
    Ledge();
    Tunnel();
    Pond();
    CornerWall();
    Medkit();
    BoothLamps* booth = Booth();

    if (withGate) BuildLevelEntry({0, 1.1f, -2}, 0);
    KitRigOptions options;
    // The rig starts on the same spot as the level entry above; the two positions are written
    // separately and have to be changed together.
    options.player.position = {0, 1.1f, -2};
    options.player.mobileInput = mobileInput;
    options.player.cab = booth;
    options.building = !mobileInput;
    KitLevelRig(options);
    BuildRangeHelp(mobileInput);
    BuildArmouryAndFiringRange();
    SceneObject::Create("GameManager")->AddComponent<GameManagerDemo>();
}

}  // namespace

void BuildKitRange() {
    BuildRange(false, true);
    BuildKitRangeFight();
    BuildRangeBuilding();
    // Must follow the fight: the loot pass searches the world for soldiers, and would find none of
    // the fight's before they are built.
    BuildKitRangeLoot();
    BuildRangeGate();
}
void BuildKitRangeTouch() {
    BuildRange(true, false);
    BuildKitRangeLoot();
}

}  // namespace MossgateFPS
