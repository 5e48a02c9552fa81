/*
 * Builds the fighting ground south of the range: a walled annex reached by a stile, a compound
 * with soldiers and cover, a field of zombies, and the HUD's vision eye. Layers are named and the
 * player is moved to its own layer first, then the geometry and characters are placed, and the
 * navigation mesh is baked last so that it takes in the finished layout. Positions are hard-coded
 * in metres with the ground's top at y = 0, so walls, openings and patrol routes depend on each
 * other's numbers.
 */
#include "kits/shooter/range/KitRangeFight.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "kits/shooter/ai/Cover.h"
#include "kits/shooter/ai/CoverList.h"
#include "kits/shooter/ai/NPCFigure.h"
#include "kits/shooter/ai/VisionUI.h"
#include "kits/shooter/ai/ZombieNPC.h"
#include "kits/shooter/weapons/Arsenal.h"
#include "kits/shooter/world/SceneBlocks.h"

namespace MossgateFPS {

using engine::Color;
using engine::LayerMask;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

const Color kDirt(0.5f, 0.44f, 0.32f);
const Color kField(0.42f, 0.45f, 0.3f);
const Color kWall(0.55f, 0.52f, 0.47f);
const Color kCrate(0.55f, 0.4f, 0.22f);
const Color kStile(0.6f, 0.57f, 0.52f);

// A walkway whose top runs from `from` to `to` along its centre line.
void Walkway(const std::string& name, Vector3 from, Vector3 to, float width) {
    const Vector3 run = to - from;
    const Quaternion turn = Quaternion::LookRotation(run);
    const float thickness = 0.3f;
    // The block is centred half a thickness below the line, measured along its own tilted up
    // direction, so its top face passes through both ends. The north ramp rises 2.4 over 6.4 m,
    // which gives a block about 6.84 m long. `from` and `to` must differ, or there is no direction
    // to turn to.
    const Vector3 centre = (from + to) * 0.5f - (turn * Vector3::up) * (thickness * 0.5f);
    SolidBlock(name, centre, {width, thickness, run.magnitude()}, kStile, "Concrete", turn);
}

// The ground south of the range, its walls and the stile over the range's south wall.
void Annex() {
    // Three metres thick and centred at -1.5, which puts the top at 0.
    SolidBlock("Annex Ground", {0, -1.5f, -71}, {80, 3, 60}, kDirt, "Dirt");
    SolidBlock("Annex Wall West", {-40.5f, 1, -71}, {1, 2, 61}, kWall, "Untagged");
    SolidBlock("Annex Wall East", {40.5f, 1, -71}, {1, 2, 61}, kWall, "Untagged");
    SolidBlock("Annex Wall South", {0, 1, -101.5f}, {82, 2, 1}, kWall, "Untagged");
    // Wide enough for two soldiers side by side.
    Walkway("Stile Ramp North", {0, 0, -33}, {0, 2.4f, -39.4f}, 5);
    // Its top is at 2.4 and it spans z = -39.4 to -41.6, exactly where the two ramps end; moving
    // one of the three leaves a step or a gap.
    SolidBlock("Stile Deck", {0, 2.25f, -40.5f}, {5, 0.3f, 2.2f}, kStile, "Concrete");
    Walkway("Stile Ramp South", {0, 2.4f, -41.6f}, {0, 0, -48}, 5);
}

// Splitting the north and east sides leaves the ways in: a 4 m opening at x = -22 to -18 and a 2 m
// one at z = -71 to -73. The south wall is 0.5 longer than the 24 m side, to cover the thickness
// of the walls it meets.
void CompoundWalls() {
    const float h = 3;
    const float y = h / 2;
    SolidBlock("Compound Wall North West", {-27, y, -60}, {10, h, 0.5f}, kWall, "Concrete");
    SolidBlock("Compound Wall North East", {-13, y, -60}, {10, h, 0.5f}, kWall, "Concrete");
    SolidBlock("Compound Wall South", {-20, y, -84}, {24.5f, h, 0.5f}, kWall, "Concrete");
    SolidBlock("Compound Wall West", {-32, y, -72}, {0.5f, h, 24}, kWall, "Concrete");
    SolidBlock("Compound Wall East North", {-8, y, -65.5f}, {0.5f, h, 11}, kWall, "Concrete");
    SolidBlock("Compound Wall East South", {-8, y, -78.5f}, {0.5f, h, 11}, kWall, "Concrete");
}

// Only x and z of `at` count, as the height is fixed just above the ground. The collider is a
// trigger, so it does not block anyone.
void CoverPoint(int index, Vector3 at) {
    SceneObject* point = SceneObject::Create("Cover " + std::to_string(index));
    point->transform()->SetPosition({at.x, 0.05f, at.z});
    point->AddComponent<engine::SphereCollider>(0.3f)->SetIsTrigger(true);
    point->AddComponent<Cover>();
}

// Crates to hide behind, each with two cover points on its south side, and two behind the north wall.
void CratesAndCovers() {
    const Vector3 crates[] = {{-24, 0, -65}, {-16, 0, -65}, {-28, 0, -72}, {-12, 0, -72}, {-20, 0, -72}};
    int index = 0;
    for (const Vector3& c : crates) {
        // The index grows by two for each crate and is read before it does, so index / 2 numbers
        // these crates 0 to 4 while their points run from 1 to 10.
        SolidBlock("Crate " + std::to_string(index / 2), {c.x, 0.5f, c.z}, {2, 1, 1}, kCrate, "Wood");
        // The crate's south face is 0.5 from its centre, which leaves the point 0.65 m clear of
        // it.
        CoverPoint(++index, {c.x - 0.5f, 0, c.z - 1.15f});
        CoverPoint(++index, {c.x + 0.5f, 0, c.z - 1.15f});
    }
    // These two get no cover points; they stand inside the second soldier's patrol loop.
    SolidBlock("Crate 5", {-24, 0.5f, -79}, {2, 1, 1}, kCrate, "Wood");
    SolidBlock("Crate 6", {-16, 0.5f, -79}, {2, 1, 1}, kCrate, "Wood");
    CoverPoint(++index, {-27, 0, -61});
    CoverPoint(++index, {-13, 0, -61});
    // Created after all twelve points are in place.
    SceneObject::Create("CoverList")->AddComponent<CoverList>();
}

// The layer constants are bit positions, so each is shifted into a mask before it is removed. Rays
// with this mask pass through the player's capsule and through whatever is on the dead layer.
LayerMask SightLayers() {
    return LayerMask::kDefaultRayLayers & ~(1 << kPlayerLayer) & ~(1 << kDeadLayer);
}

void Soldiers(SceneObject* player) {
    // Each route is a rectangle around crates: the first around the two near the north wall, the
    // second around the two at the back, the third around the middle one. A crate moved onto a
    // route would stand in the soldier's way.
    const std::vector<std::vector<Vector3>> routes = {
        {{-28, 0, -63}, {-12, 0, -63}, {-12, 0, -68}, {-28, 0, -68}},
        {{-29, 0, -76}, {-29, 0, -82}, {-11, 0, -82}, {-11, 0, -76}},
        {{-22.5f, 0, -69.5f}, {-17.5f, 0, -69.5f}, {-17.5f, 0, -75.5f}, {-22.5f, 0, -75.5f}},
    };
    for (std::size_t i = 0; i < routes.size(); ++i) {
        SoldierSpawn enemy;
        enemy.name = "Enemy " + std::to_string(i + 1);
        // The soldier starts on the first point of his route, so a route must not be empty.
        enemy.position = routes[i][0];
        enemy.yaw = 90;
        enemy.fraction = 1;
        enemy.targetFraction = 0;
        enemy.behavior = NPC::DefaultBehavior::Patrol;
        enemy.patrol = routes[i];
        enemy.cloth = Color(0.45f, 0.22f, 0.2f);
        enemy.weapon = Arsenal::WeaponItem("Rifle");
        enemy.visionLayers = SightLayers();
        enemy.shotLayers = SightLayers();
        BuildSoldier(enemy);
    }
    // Friends mirror the enemies' fractions, 0 against 1, and wait on the range at z = -30, facing
    // the stile. Without a player they are still built, but have nobody to follow.
    for (int i = 0; i < 2; ++i) {
        SoldierSpawn mate;
        mate.name = "Friend " + std::to_string(i + 1);
        mate.position = {i == 0 ? -3.0f : 3.0f, 0, -30};
        mate.yaw = 180;
        mate.fraction = 0;
        mate.targetFraction = 1;
        mate.behavior = NPC::DefaultBehavior::FollowToTarget;
        mate.follow = player != nullptr ? player->transform() : nullptr;
        mate.playerIsFriendly = true;
        mate.followSpeed = 1.5f;
        mate.cloth = Color(0.25f, 0.35f, 0.5f);
        mate.weapon = Arsenal::WeaponItem("Rifle");
        mate.visionLayers = SightLayers();
        mate.shotLayers = SightLayers();
        BuildSoldier(mate)->NPCNameInDatabase = "Friend";
    }
}

void ZombieField() {
    SolidBlock("Field", {24, 0.02f, -80}, {26, 0.04f, 36}, kField, "Dirt");
    const Vector3 posts[] = {{16, 0, -66}, {31, 0, -72}, {20, 0, -93}, {35, 0, -86}};
    int n = 0;
    for (const Vector3& p : posts)
        SolidBlock("Dead Tree " + std::to_string(++n), {p.x, 1.5f, p.z}, {0.35f, 3, 0.35f},
                   Color(0.3f, 0.25f, 0.2f), "Wood");
    struct Spot {
        Vector3 at;
        bool aggressive;
    };
    const Spot spots[] = {{{18, 0, -71}, true}, {{28, 0, -76}, true},  {{22, 0, -86}, true},
                          {{32, 0, -91}, true}, {{14, 0, -92}, false}, {{34, 0, -64}, false}};
    // Restarted so that the zombies are numbered from 1 as well; the number also sets the yaw,
    // from 60 to 360 degrees, so that no two face the same way.
    n = 0;
    for (const Spot& s : spots) {
        ZombieSpawn zombie;
        zombie.name = "Zombie " + std::to_string(++n);
        zombie.position = s.at;
        zombie.yaw = static_cast<float>(n * 60);
        zombie.aggressive = s.aggressive;
        zombie.layer = kZombieLayer;
        BuildZombie(zombie);
    }
}

// The eye at the top of the HUD that shows how near a soldier is to noticing the player.
void VisionEye() {
    SceneObject* hud = SceneObject::Find("HUD");
    // A scene without a HUD simply gets no eye.
    if (hud == nullptr) return;
    const engine::Vector2 top(0.5f, 1);
    // The x offset is minus half the width, which centres the eye on its anchor; the fill is
    // centred in the eye the same way. The eye starts fully transparent and the fill empty, and
    // both are handed to VisionUI.
    engine::Image* eye =
        engine::UiFactory::MakeImage("VisionEye", hud->transform(), top, {-18, -30}, {36, 20},
                                     Color(1, 1, 1, 0), engine::Image::Shape::Circle);
    // Neither image takes pointer hits, so the eye cannot block controls beneath it.
    eye->raycastTarget = false;
    engine::Image* fill =
        engine::UiFactory::MakeImage("VisionFill", eye->transform(), {0.5f, 0.5f}, {-7, -7}, {14, 14},
                                     Color(0.85f, 0.15f, 0.1f, 0.9f), engine::Image::Shape::Circle);
    fill->raycastTarget = false;
    fill->type = engine::Image::Type::Filled;
    fill->fillAmount = 0;
    auto* ui = eye->sceneObject()->AddComponent<VisionUI>();
    ui->eye = eye;
    ui->image = fill;
}

}  // namespace

void BuildKitRangeFight() {
    LayerMask::Define(kZombieLayer, "Zombie");
    LayerMask::Define(kDeadLayer, "Dead");
    LayerMask::Define(kPlayerLayer, "Player");
    // The player's capsule gets a layer of its own, so that sight rays and shots reach the camera's
    // collider inside it.
    SceneObject* player = SceneObject::Find("Player");
    if (player != nullptr) player->layer = kPlayerLayer;

    Annex();
    CompoundWalls();
    CratesAndCovers();
    Soldiers(player);
    ZombieField();
    VisionEye();

    // Must follow all the building above, since walls and crates placed later would be absent from
    // the mesh. An agent radius of 0.4 takes that much off each side of an opening, so the 2 m
    // east gap keeps about 1.2 m of walkable width.
    engine::NavBakeSettings settings;
    settings.agentRadius = 0.4f;
    settings.agentHeight = 1.8f;
    settings.cellSize = 0.25f;
    settings.cellHeight = 0.1f;
    // One point each for the range, the compound and the zombie field; keep them on open ground
    // when the layout changes.
    settings.reachableFrom = {{0, 0, -2}, kCompoundCentre + Vector3(0, 0, 6), kZombieFieldCentre};
    engine::NavMesh::BakeScene(settings);
}

}  // namespace MossgateFPS
