/*
 * Furnishes a weapons table and a shooting range out of hard-coded positions in metres, with y = 0
 * as the floor. Small helpers each build one kind of prop, and the two layout functions place them
 * in rows by loop index. The breakable crates share one debris template, which is made on first
 * use. Props placed by their foot are lifted by their helper, while blocks are placed by their
 * centre.
 */
#include "kits/shooter/range/ArmouryRange.h"

#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Mesh.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/weapons/Arsenal.h"
#include "kits/shooter/weapons/ObjectHealth.h"
#include "kits/shooter/world/SceneBlocks.h"

namespace MossgateFPS {

using engine::Color;
using engine::Mesh;
using engine::Quaternion;
using engine::SceneObject;
using engine::Template;
using engine::Vector3;

namespace {

const Color kTable(0.5f, 0.36f, 0.22f);
const Color kBoard(0.92f, 0.9f, 0.84f);
const Color kRing(0.8f, 0.15f, 0.12f);
const Color kCrate(0.66f, 0.48f, 0.26f);
const Color kBarrel(0.25f, 0.4f, 0.55f);

// Puts one item into the world and records the template it came from on its Item component, if it
// has one.
void Lay(const Template& item, Vector3 at, float yaw = 0) {
    SceneObject* object = engine::Instantiate(item, at, Quaternion::Euler(0, yaw, 0));
    if (auto* it = object->GetComponent<MGInventory::Item>()) it->madeFrom = item;
}

void Armoury() {
    // East of the pad, along the path's side: weapons on the far half, ammunition and grenades on
    // the near half.
    SolidBlock("Armoury Table", {8.5f, 0.42f, -1}, {1, 0.84f, 4.6f}, kTable, "Wood");
    const char* weapons[] = {"Rifle", "Pistol", "Shotgun", "Sniper", "Launcher", "Knife"};
    // The loop bounds here and below are written by hand and must match the array lengths.
    for (int i = 0; i < 6; ++i)
        Lay(Arsenal::WeaponItem(weapons[i]), {8.75f, 0.95f, -2.9f + 0.76f * static_cast<float>(i)});
    const char* ammo[] = {"Rifle", "Rifle", "Pistol", "Shotgun", "Shotgun", "Sniper", "Sniper", "Launcher"};
    for (int i = 0; i < 8; ++i)
        Lay(Arsenal::AmmoItem(ammo[i]), {8.25f, 0.9f, -3 + 0.45f * static_cast<float>(i)}, 90);
    for (int i = 0; i < 3; ++i)
        Lay(Arsenal::WeaponItem("Grenade"), {8.25f, 0.92f, 0.75f + 0.2f * static_cast<float>(i)});
}

// A board on a kinematic body: it stands until a hit makes it a loose body that falls.
void TargetBoard(const std::string& name, Vector3 foot, float scale = 1) {
    SceneObject* board = SceneObject::Create(name);
    board->tag = "Target";
    // The board's lower edge hangs 0.2 * scale above its foot: at scale 1.5 it reaches from 0.3 to
    // 2.1 m.
    board->transform()->SetPosition(foot + Vector3(0, 0.8f * scale, 0));
    PaintFlat(board, Mesh::Box({0.8f * scale, 1.2f * scale, 0.06f}), kBoard);
    board->AddComponent<engine::BoxCollider>(Vector3(0.8f * scale, 1.2f * scale, 0.06f));
    auto* body = board->AddComponent<engine::Body3D>();
    body->SetMass(3);
    body->SetIsKinematic(true);
    SceneObject* ring = SceneObject::Create("Ring", board->transform());
    // The board's face is at z = 0.03 and the ring is 0.01 thick, so it lies flat against the +z
    // side, which looks towards the firing line.
    ring->transform()->SetLocalPosition({0, 0.1f * scale, 0.035f});
    PaintFlat(ring, Mesh::Box({0.3f * scale, 0.3f * scale, 0.01f}), kRing);
}

// The static local defines the template on the first call, and later calls hand back the same one.
Template CrateDebris() {
    static const Template debris = Template::Define("Crate Debris", [] {
        SceneObject* root = SceneObject::Create("Crate Debris");
        for (int i = 0; i < 8; ++i) {
            // The bits of i pick one corner of a cube each: bit 0 gives x, bit 1 gives z and bit 2
            // gives y. For i = 5 that is (0.2, 0.2, -0.2).
            const float x = (i % 2 == 0 ? -0.2f : 0.2f);
            const float y = (i / 4 == 0 ? -0.2f : 0.2f);
            const float z = ((i / 2) % 2 == 0 ? -0.2f : 0.2f);
            SceneObject* piece = SceneObject::Create("Plank", root->transform());
            piece->tag = "Wood";
            piece->transform()->SetLocalPosition({x, y, z});
            piece->transform()->SetLocalRotation(
                Quaternion::Euler(15.0f * static_cast<float>(i), 40.0f * static_cast<float>(i), 0));
            piece->transform()->SetLocalScale({0.36f, 0.08f, 0.3f});
            PaintFlat(piece, Mesh::Box(), kCrate * 0.85f);
            piece->AddComponent<engine::BoxCollider>();
            auto* body = piece->AddComponent<engine::Body3D>();
            body->SetMass(1);
            // Pieces fly outwards from the centre, and the added 0.4 makes the lower ones rise
            // too: y = -0.2 gives 1.2 m/s upwards, y = 0.2 gives 3.6.
            body->SetVelocity(Vector3(x, y + 0.4f, z) * 6);
        }
        return root;
    });
    return debris;
}

// A block with 100 health that is set to leave the debris template behind when it is destroyed.
void Crate(const std::string& name, Vector3 centre) {
    SceneObject* crate = SolidBlock(name, centre, {0.8f, 0.8f, 0.8f}, kCrate, "Wood");
    auto* health = crate->AddComponent<ObjectHealth>();
    health->health = 100;
    health->instantiateAfterDeath = true;
    health->objToInstantiate = CrateDebris();
    SceneObject* band = SceneObject::Create("Band", crate->transform());
    // Wider than the crate in x and z, so that the band's sides stand out instead of sharing the
    // crate's surfaces.
    band->transform()->SetLocalScale({1.02f, 0.15f, 1.02f});
    PaintFlat(band, Mesh::Box(), kCrate * 0.7f);
}

void Barrel(const std::string& name, Vector3 foot) {
    SceneObject* barrel = SceneObject::Create(name);
    barrel->tag = "Metal";
    // Half the 0.9 m height, so the barrel stands on its foot point.
    barrel->transform()->SetPosition(foot + Vector3(0, 0.45f, 0));
    PaintFlat(barrel, Mesh::Cylinder(0.3f, 0.9f, 14), kBarrel);
    barrel->AddComponent<engine::BoxCollider>(Vector3(0.56f, 0.9f, 0.56f));
    barrel->AddComponent<engine::Body3D>()->SetMass(25);
}

void FiringRange() {
    // East of the armoury: boards 8 m south of the firing line at z = 2, props around them, the
    // surface walls behind.
    for (int i = 0; i < 5; ++i)
        TargetBoard("Target " + std::to_string(i + 1), {23 + 2.5f * static_cast<float>(i), 0, -6});
    for (int i = 0; i < 3; ++i)
        Crate("Range Crate " + std::to_string(i + 1), {21.5f + 1.1f * static_cast<float>(i), 0.4f, -3});
    // Rests on the first two crates: its x is midway between 21.5 and 22.6, and its underside at
    // 0.8 is level with their tops.
    Crate("Range Crate 4", {22.05f, 1.2f, -3});
    for (int i = 0; i < 3; ++i)
        Barrel("Barrel " + std::to_string(i + 1), {33 + 0.8f * static_cast<float>(i), 0, -3});
    // One wall per surface, and one without a surface.
    struct Wall {
        const char* tag;
        Color color;
    };
    // The tag names the surface, and it also gives the wall its name. The walls are 1.8 m wide and
    // 2 m apart, which leaves gaps of 0.2 m.
    const Wall walls[] = {{"Concrete", Color(0.6f, 0.6f, 0.58f)}, {"Wood", Color(0.6f, 0.42f, 0.24f)},
                          {"Dirt", Color(0.5f, 0.38f, 0.27f)},    {"Metal", Color(0.52f, 0.56f, 0.62f)},
                          {"Flesh", Color(0.7f, 0.45f, 0.42f)},   {"Untagged", Color(0.7f, 0.7f, 0.75f)}};
    for (int i = 0; i < 6; ++i)
        SolidBlock(std::string(walls[i].tag) + " Wall", {22 + 2.0f * static_cast<float>(i), 1.25f, -14},
                   {1.8f, 2.5f, 0.3f}, walls[i].color, walls[i].tag);
    // Loose boxes stacked three, two, one.
    int n = 0;
    // Each row moves over by 0.26, half the 0.52 spacing, so every upper box spans two below it.
    // Six boxes result, at heights 0.25, 0.75 and 1.25.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i) {
            SceneObject* box =
                SolidBlock("Loose Box " + std::to_string(++n),
                           {37.5f + 0.52f * static_cast<float>(i) + 0.26f * static_cast<float>(row),
                            0.25f + 0.5f * static_cast<float>(row), 3},
                           {0.5f, 0.5f, 0.5f}, Color(0.75f, 0.6f, 0.35f), "Wood");
            box->AddComponent<engine::Body3D>()->SetMass(4);
        }
    // The sniper lane down the east side: a mat at its north end, a marker every 5 m, boards at
    // 30, 45 and 60 m.
    SolidBlock("Sniper Mat", {36, 0.02f, 21}, {2, 0.04f, 3}, Color(0.3f, 0.33f, 0.25f), "Concrete");
    // Distances count from the mat's centre at z = 21, so the first marker is at z = 16 and the
    // twelfth at -39, level with the 60 m board.
    for (int i = 0; i < 12; ++i)
        SolidBlock("Lane Marker", {37.4f, 0.03f, 21 - 5.0f * static_cast<float>(i + 1)}, {0.3f, 0.06f, 0.3f},
                   Color(0.95f, 0.95f, 0.9f), "Concrete");
    // Farther boards are built larger.
    TargetBoard("Lane Target 30", {36, 0, -9}, 1.2f);
    TargetBoard("Lane Target 45", {35.5f, 0, -24}, 1.3f);
    TargetBoard("Lane Target 60", {36, 0, -39}, 1.5f);
}

}  // namespace

// The two halves share no state and can be built in either order.
void BuildArmouryAndFiringRange() {
    Armoury();
    FiringRange();
}

}  // namespace MossgateFPS
