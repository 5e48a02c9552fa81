/*
 * Builds the templates of the kit's three buildings from coloured boxes and pairs each with its
 * label and cost. Root makes the tagged parent that carries the ground probe, and Part hangs boxes
 * on it that are both drawn and solid. All positions are measured from the root, with y = 0 as the
 * ground the building stands on. The templates are function statics, so repeated calls to
 * KitBuildings share them while returning fresh records.
 */
#include "kits/shooter/building/KitBuildings.h"

#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "kits/shooter/building/BuildingMaterials.h"
#include "kits/shooter/building/ObjectPlaceUtility.h"
#include "kits/shooter/world/SceneBlocks.h"

namespace MossgateFPS {

using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using engine::Template;
using engine::Vector3;

namespace {

const Color kBoard(0.68f, 0.48f, 0.27f);
const Color kPost(0.5f, 0.34f, 0.18f);
const Color kRock(0.55f, 0.55f, 0.52f);
const Color kFlame(1, 0.55f, 0.15f);

// A solid part of a building: a box of `size` centred at `centre` on the building's root.
SceneObject* Part(const char* name, SceneObject* root, Vector3 centre, Vector3 size, Color color,
                  Quaternion turn = Quaternion::identity) {
    SceneObject* part = SceneObject::Create(name, root->transform());
    part->transform()->SetLocalPosition(centre);
    part->transform()->SetLocalRotation(turn);
    // The mesh and the collider take the same size, so a part is solid exactly where it is drawn.
    PaintFlat(part, engine::Mesh::Box(size), color);
    part->AddComponent<engine::BoxCollider>(size);
    return part;
}

SceneObject* Root(const char* name) {
    SceneObject* root = SceneObject::Create(name);
    root->tag = "Wood";
    // ObjectPlacement looks for this probe on the root only; without it a preview stays red and
    // cannot be placed.
    root->AddComponent<ObjectPlaceUtility>();
    return root;
}

Template Wall() {
    static const Template wall = Template::Define("Wall", [] {
        SceneObject* root = Root("Wall");
        for (const float x : {-1.15f, 1.15f}) Part("Post", root, {x, 1, 0}, {0.14f, 2, 0.14f}, kPost);
        // Boards are centred at heights 0.3, 0.75, 1.2 and 1.65. Each is 0.38 high, which leaves
        // gaps of 0.07 between them.
        for (int i = 0; i < 4; ++i)
            Part("Board", root, {0, 0.3f + 0.45f * static_cast<float>(i), 0.09f}, {2.4f, 0.38f, 0.05f},
                 kBoard);
        return root;
    });
    return wall;
}

Template Campfire() {
    static const Template fire = Template::Define("Campfire", [] {
        SceneObject* root = Root("Campfire");
        for (int i = 0; i < 6; ++i) {
            const Quaternion turn = Quaternion::Euler(0, 60.0f * static_cast<float>(i), 0);
            // Turning the offset and the box by the same angle keeps each stone facing outward on
            // a circle of radius 0.45. The centre height of 0.09 is half the stone's height, so it
            // rests on the ground.
            Part("Ring Stone", root, turn * Vector3(0, 0.09f, 0.45f), {0.24f, 0.18f, 0.2f}, kRock, turn);
        }
        for (int i = 0; i < 3; ++i) {
            // Three logs are spread 120 degrees apart and tilted by 35. Each is shifted 0.18 along
            // its own length from a shared point 0.2 above the root, so they lean together.
            const Quaternion turn = Quaternion::Euler(35, 120.0f * static_cast<float>(i), 0);
            Part("Log", root, turn * Vector3(0, 0, 0.18f) + Vector3(0, 0.2f, 0), {0.1f, 0.1f, 0.5f}, kPost,
                 turn);
        }
        // Made without Part, so the flame has no collider and does not block anything.
        SceneObject* flame = SceneObject::Create("Flame", root->transform());
        flame->transform()->SetLocalPosition({0, 0.35f, 0});
        engine::MeshRenderer* glow = PaintFlat(flame, engine::Mesh::Sphere(0.16f, 10, 7), kFlame);
        glow->material.shading = engine::Shading::Unlit;
        glow->castShadows = false;
        return root;
    });
    return fire;
}

Template Tower() {
    static const Template tower = Template::Define("Tower", [] {
        SceneObject* root = Root("Tower");
        const float h = 3;
        // Legs are centred at half of `h`, so they run from the ground at 0 up to the deck's
        // middle at 3.
        for (const float x : {-0.9f, 0.9f})
            for (const float z : {-0.9f, 0.9f}) Part("Leg", root, {x, h / 2, z}, {0.18f, h, 0.18f}, kPost);
        Part("Deck", root, {0, h, 0}, {2.2f, 0.12f, 2.2f}, kBoard);
        for (int side = 0; side < 4; ++side) {
            // One rail is turned about the tower's axis to serve all four sides. It sits at height
            // 3.55 and 1.05 out from the centre, just inside the deck's edge at 1.1.
            const Quaternion turn = Quaternion::Euler(0, 90.0f * static_cast<float>(side), 0);
            Part("Rail", root, turn * Vector3(0, h + 0.55f, 1.05f), {2.2f, 0.1f, 0.08f}, kPost, turn);
        }
        for (int i = 0; i < 4; ++i) {
            Part("Base Stone", root, {-0.9f + 0.6f * static_cast<float>(i), 0.12f, -1.25f},
                 {0.35f, 0.24f, 0.3f}, kRock);
        }
        return root;
    });
    return tower;
}

// `kinds` and `amounts` are read side by side and need equal lengths. The icon stays null, so the
// button keeps the image it was made with.
BuildingScriptableObjects Record(const char* name, const char* description, Template object,
                                 std::vector<int> kinds, std::vector<int> amounts) {
    BuildingScriptableObjects record;
    record.BuildingName = name;
    record.Description = description;
    record.BuildingObject = std::move(object);
    record.buildingCostItems = std::move(kinds);
    record.builingCostItemsAmont = std::move(amounts);
    return record;
}

}  // namespace

std::vector<BuildingScriptableObjects> KitBuildings() {
    using BuildingMaterials::kPlankId;
    using BuildingMaterials::kStoneId;
    // The cost texts are written by hand, so they must be changed together with the amounts. For
    // the tower, {3, 2} beside the two ids means three plank entries and two stone entries.
    return {
        Record("Wall", "2 Plank", Wall(), {kPlankId}, {2}),
        Record("Campfire", "1 Plank, 1 Stone", Campfire(), {kPlankId, kStoneId}, {1, 1}),
        Record("Tower", "3 Plank, 2 Stone", Tower(), {kPlankId, kStoneId}, {3, 2}),
    };
}

}  // namespace MossgateFPS
