/*
 * Builds the shooter's weapons in code: their settings, projectiles, effects, view models, pick-up
 * items and the manager of hit effects. The weapon's title, such as "Rifle", ties it together as
 * the key of the tuning table, the ammunition table, the model branches and the item caches, so a
 * new weapon has to be added under the same spelling wherever it applies. Objects to be spawned
 * are described as Templates, each from a function that assembles one object. Most of these, and
 * the tuning table, are made on first use and then shared through function-level statics.
 */
#include "kits/shooter/weapons/Arsenal.h"

#include <map>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/weapons/BalisticProjectile.h"
#include "kits/shooter/weapons/Grenade.h"
#include "kits/shooter/weapons/HitFXManager.h"
#include "kits/shooter/weapons/Rocket.h"
#include "kits/shooter/weapons/WeaponSounds.h"
#include "kits/shooter/world/SceneBlocks.h"

namespace MossgateFPS::Arsenal {

using engine::Color;
using engine::Mesh;
using engine::SceneObject;
using engine::Template;
using engine::Transform;
using engine::Vector3;

namespace {

const Color kGunMetal(0.18f, 0.19f, 0.21f);
const Color kGunWood(0.45f, 0.28f, 0.14f);
const Color kOlive(0.33f, 0.37f, 0.24f);
const Color kBrass(0.8f, 0.62f, 0.25f);

// The size is applied as the scale of a box mesh, so anything parented under a part would be
// stretched with it. That is why the pieces of a model are siblings under an unscaled parent.
SceneObject* Part(const char* name, Transform* parent, Vector3 position, Vector3 size, Color color) {
    SceneObject* part = SceneObject::Create(name, parent);
    part->transform()->SetLocalPosition(position);
    part->transform()->SetLocalScale(size);
    PaintFlat(part, Mesh::Box(), color);
    return part;
}

// Layers are stored per object, so the whole tree is walked. Call this after the children have
// been added; one added later keeps its own layer.
void SetLayer(SceneObject* object, int layer) {
    object->layer = layer;
    for (Transform* child : object->transform()->children()) SetLayer(child->sceneObject(), layer);
}

// A one-shot burst of `count` cards, spreading along the object's forward axis.
engine::ParticleSystem* Burst(SceneObject* object, Color color, int count, float speed, float size,
                              float life) {
    // The emitter is a child of its own so that its turn does not rotate the holder or the
    // holder's other components.
    SceneObject* emitter = SceneObject::Create("Particles", object->transform());
    // The system spreads about its up axis; turned so that up is the holder's forward.
    emitter->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* system = emitter->AddComponent<engine::ParticleSystem>();
    system->main.loop = false;
    // The cycle lasts exactly as long as one card lives.
    system->main.duration = life;
    system->main.startLifetime = life;
    system->main.startSpeed = speed;
    system->main.startSize = size;
    system->main.startColor = color;
    system->main.gravityModifier = 0.3f;
    // The burst does not start by itself when the object appears; whoever spawns it has to play
    // it.
    system->main.playWhenEnabled = false;
    // In world space, cards already in flight stay on their course when the holder moves or turns.
    system->main.simulationSpace = engine::ParticleSpace::World;
    // With no steady rate, the single burst at time 0 is the sole source of cards.
    system->emission.rateOverTime = 0;
    system->emission.bursts.push_back({0, count});
    system->shape.angle = 35;
    system->shape.radius = 0.02f;
    system->material.color = color;
    // Returned so that the caller can adjust it, as ExplosionEffect does with the spread angle.
    return system;
}

// Fills in what all weapons have in common; MakeTunings adds the rest. Each call makes a new
// object, so changing one weapon's settings does not touch another's.
std::shared_ptr<WeaponSettingSO> Settings(const char* name, WeaponType type) {
    auto s = std::make_shared<WeaponSettingSO>();
    s->weaponName = name;
    s->weaponType = type;
    s->shotSFX = WeaponSounds::Shot(type);
    s->reloadingSFX = WeaponSounds::Reload();
    s->emptySFX = WeaponSounds::Empty();
    return s;
}

// One template serves the rifle, pistol, shotgun and sniper. It carries no damage or force of its
// own, because those numbers differ by gun and stand in the gun's settings.
Template Bullet() {
    static const Template bullet = Template::Define("Bullet", [] {
        SceneObject* object = SceneObject::Create("Bullet");
        object->layer = engine::LayerMask::NameToLayer("Ignore Rays");
        auto* body = object->AddComponent<engine::Body3D>();
        body->SetMass(0.01f);
        object->AddComponent<BalisticProjectile>();
        return object;
    });
    return bullet;
}

// Not kept in a static like its neighbours, because colour and size differ by gun: each call
// defines another template under the same name. Both values are captured by copy, so the builder
// does not depend on the caller's arguments.
Template Shell(Color color, Vector3 size) {
    return Template::Define("Shell", [color, size] {
        SceneObject* object = SceneObject::Create("Shell");
        object->layer = kShellLayer;
        object->transform()->SetLocalScale(size);
        PaintFlat(object, Mesh::Box(), color);
        object->AddComponent<engine::BoxCollider>();
        object->AddComponent<engine::Body3D>()->SetMass(0.02f);
        return object;
    });
}

// Ten cards at speed 1.5 that live 0.06 seconds travel about 0.09 units, which keeps the flash
// close to the muzzle.
Template MuzzleFlash() {
    static const Template flash = Template::Define("MuzzleFlash", [] {
        SceneObject* object = SceneObject::Create("MuzzleFlash");
        Burst(object, Color(1, 0.85f, 0.35f), 10, 1.5f, 0.07f, 0.06f);
        // Has to follow Burst: the cards belong to a child object, and setting the root's layer
        // alone would miss it.
        SetLayer(object, kWeaponLayer);
        return object;
    });
    return flash;
}

// Fire and smoke in one object. The 60 orange cards cover up to about 4.9 units (7 * 0.7) and the
// 30 grey ones about 4.2 (3 * 1.4), but the grey ones last twice as long and remain after the
// fire. The angle of 90 replaces the narrow 35 that Burst sets, since an explosion has no forward
// direction.
Template ExplosionEffect() {
    static const Template effect = Template::Define("Explosion", [] {
        SceneObject* object = SceneObject::Create("Explosion");
        Burst(object, Color(1, 0.55f, 0.15f), 60, 7, 0.6f, 0.7f)->shape.angle = 90;
        Burst(object, Color(0.25f, 0.24f, 0.22f), 30, 3, 0.9f, 1.4f)->shape.angle = 90;
        auto* source = object->AddComponent<engine::AudioSource>();
        source->clip = WeaponSounds::Explosion();
        // Unlike the two particle systems, the sound starts as soon as the object is enabled.
        source->playWhenEnabled = true;
        return object;
    });
    return effect;
}

Template GrenadeThrown() {
    static const Template grenade = Template::Define("Thrown Grenade", [] {
        SceneObject* object = SceneObject::Create("Thrown Grenade");
        PaintFlat(object, Mesh::Sphere(0.07f, 10, 8), kOlive);
        // The radius equals that of the mesh above; change the two together, or the grenade will
        // float or sink where it lands.
        object->AddComponent<engine::SphereCollider>(0.07f);
        auto* body = object->AddComponent<engine::Body3D>();
        body->SetMass(2.5f);
        // Continuous collision is meant for small, fast bodies like this one, which could
        // otherwise pass a thin wall between two physics steps.
        body->SetContinuous(true);
        auto* grenade = object->AddComponent<Grenade>();
        grenade->explosionTimer = 3;
        grenade->damageRadius = 6;
        grenade->explosionForce = 900;
        grenade->damage = 90.9f;
        // The effect is a shared template, so grenades and rockets explode with the same look and
        // sound.
        grenade->explosionEffects = ExplosionEffect();
        return object;
    });
    return grenade;
}

Template RocketShot() {
    static const Template rocket = Template::Define("Rocket Shot", [] {
        SceneObject* object = SceneObject::Create("Rocket Shot");
        object->layer = engine::LayerMask::NameToLayer("Ignore Rays");
        SceneObject* shape = Part("Body", object->transform(), {0, 0, 0}, {0.09f, 0.09f, 0.5f}, kOlive);
        // Part leaves a new object's layer alone, so the root's layer is copied to the visible
        // body by hand.
        shape->layer = object->layer;
        auto* body = object->AddComponent<engine::Body3D>();
        body->SetMass(30);
        // Without gravity the heavy body does not drop along its way.
        body->SetUseGravity(false);
        auto* rocket = object->AddComponent<Rocket>();
        rocket->startReactiveForce = 1500;
        rocket->damageRadius = 5;
        rocket->damage = 120.5f;
        rocket->explosionForce = 1500;
        rocket->explosionEffects = ExplosionEffect();
        return object;
    });
    return rocket;
}

// Makes the whole table in one go. Each block fills the settings through the pointer and then
// copies the tuning into the map; the copy shares the same settings object, so both refer to one
// set of numbers.
std::map<std::string, WeaponTuning> MakeTunings() {
    std::map<std::string, WeaponTuning> tunings;
    // The values that the four bullet guns set in the same way. The launcher, knife and grenade do
    // not use it, and their blocks set just the fields they need.
    auto bullets = [](WeaponSettingSO& s, int min, int max, float rate, float spread, float force, int pool) {
        s.damageMinimum = min;
        s.damageMaximum = max;
        s.fireRate = rate;
        s.spread = spread;
        s.rigidBodyHitForce = force;
        s.projectile = Bullet();
        s.projectilePoolSize = pool;
        s.MuzzleFlashParticlesFX = MuzzleFlash();
        s.shellsPoolSize = 12;
        s.shellEjectingForce = 6;
    };
    {
        // The values are matched to the fields by position, so inserting or moving a field in
        // WeaponTuning changes the meaning of all the rows. The 11 is also the id that AmmoFor
        // gives "Rifle ammo"; the other guns pair up likewise, with 12 to 15.
        WeaponTuning w{Settings("Rifle", WeaponType::SMG), 1, "Weapon", 2, 1, 30, 11, 2, true};
        bullets(*w.settings, 12, 18, 0.1f, 0.5f, 250, 30);
        w.settings->recoil = {0.3f, 1.2f};
        w.settings->shell = Shell(kBrass, {0.012f, 0.012f, 0.035f});
        tunings["Rifle"] = w;
    }
    {
        WeaponTuning w{Settings("Pistol", WeaponType::Pistol), 2, "Weapon", 2, 1, 12, 12, 2, false};
        bullets(*w.settings, 15, 22, 0.2f, 0.6f, 200, 12);
        w.settings->recoil = {0.4f, 1.5f};
        w.settings->shell = Shell(kBrass, {0.01f, 0.01f, 0.022f});
        tunings["Pistol"] = w;
    }
    {
        WeaponTuning w{Settings("Shotgun", WeaponType::Shotgun), 3, "Weapon", 2, 1, 6, 13, 2, false};
        // The projectile pool is 40 for a gun holding 6 rounds, whereas the rifle, pistol and
        // sniper have a pool as large as their magazine.
        bullets(*w.settings, 6, 10, 0.9f, 0.6f, 70, 40);
        w.settings->recoil = {1, 4};
        w.settings->shell = Shell(Color(0.7f, 0.1f, 0.1f), {0.02f, 0.02f, 0.05f});
        w.settings->shotgunLoadingClip = WeaponSounds::ShellLoad();
        tunings["Shotgun"] = w;
    }
    {
        WeaponTuning w{Settings("Sniper", WeaponType::SniperRiffle), 4, "Weapon", 2, 1, 5, 14, 2.5f, false};
        bullets(*w.settings, 70, 95, 1.2f, 0.2f, 600, 5);
        w.settings->recoil = {0.5f, 5};
        w.settings->shell = Shell(kBrass, {0.014f, 0.014f, 0.05f});
        // The one weapon here with a scope; the four fields below belong to it.
        w.settings->canUseScope = true;
        w.settings->timeToActivateScope = 0.3f;
        w.settings->scopeFOV = 20;
        w.settings->scopeSensitivityX = 0.3f;
        w.settings->scopeSensitivityY = 0.3f;
        tunings["Sniper"] = w;
    }
    {
        // Set up without the helper: the damage and blast numbers sit on the Rocket component in
        // RocketShot, and no shell or pool size is set here.
        WeaponTuning w{Settings("Launcher", WeaponType::RocketLauncher), 5, "Weapon", 2, 1, 1, 15, 3, false};
        w.settings->fireRate = 1.5f;
        w.settings->recoil = {0.5f, 3};
        w.settings->projectile = RocketShot();
        w.settings->MuzzleFlashParticlesFX = MuzzleFlash();
        tunings["Launcher"] = w;
    }
    {
        // The knife uses no ammunition, hence the zeros. WeaponItem has to allow for that when it
        // sets the stack size.
        WeaponTuning w{Settings("Knife", WeaponType::Melee), 6, "Melee", 1, 1, 0, 0, 0, false};
        WeaponSettingSO& s = *w.settings;
        s.meleeAttackDistance = 1.8f;
        s.meleeHitTime = 0.15f;
        s.meleeAttackRate = 0.5f;
        s.meleeDamagePoints = 40;
        s.meleeRigidbodyHitForce = 300;
        s.meleeHitFX = WeaponSounds::KnifeHit();
        tunings["Knife"] = w;
    }
    {
        // The settings hold just the thrown object and the force; timer, radius and damage are on
        // the Grenade component in GrenadeThrown. The id 16 continues after the ammunition ids 11
        // to 15, as weapons and ammunition are numbered in one series.
        WeaponTuning w{Settings("Grenade", WeaponType::Grenade), 16, "Throwable", 1, 1, 0, 0, 0, false};
        w.settings->grenadePrefab = GrenadeThrown();
        w.settings->throwForce = 1500;
        tunings["Grenade"] = w;
    }
    return tunings;
}

// What one box of ammunition is: its title, its item id and the rounds in it. The title points to
// a string literal, so copies of the struct can be kept for as long as needed.
struct AmmoSpec {
    const char* title;
    int id;
    int box;
};

// Gives null for the knife, the grenade and any unknown title. Other results point into a constant
// static map and stay valid until the program ends.
const AmmoSpec* AmmoFor(const std::string& weapon) {
    static const std::map<std::string, AmmoSpec> ammo = {
        {"Rifle", {"Rifle ammo", 11, 30}}, {"Pistol", {"Pistol ammo", 12, 24}},
        {"Shotgun", {"Shells", 13, 12}},   {"Sniper", {"Sniper ammo", 14, 10}},
        {"Launcher", {"Rocket", 15, 2}},
    };
    auto found = ammo.find(weapon);
    return found == ammo.end() ? nullptr : &found->second;
}

// The pieces of each weapon's model, in metres, along +z.
void ModelParts(const std::string& title, Transform* model) {
    // Positions are the centres of the boxes, and neighbours overlap slightly to leave no gap: the
    // receiver reaches z = 0.17 (half of 0.34) and the barrel starts at 0.16 (0.28 - 0.12). A
    // title without a branch adds no pieces and raises no error.
    if (title == "Rifle") {
        Part("Receiver", model, {0, 0, 0}, {0.05f, 0.08f, 0.34f}, kGunMetal);
        Part("Barrel", model, {0, 0.015f, 0.28f}, {0.022f, 0.022f, 0.24f}, kGunMetal);
        Part("Magazine", model, {0, -0.08f, 0.06f}, {0.035f, 0.1f, 0.05f}, kGunMetal);
        Part("Stock", model, {0, -0.02f, -0.24f}, {0.045f, 0.07f, 0.16f}, kOlive);
    } else if (title == "Pistol") {
        Part("Slide", model, {0, 0.02f, 0.04f}, {0.035f, 0.04f, 0.17f}, kGunMetal);
        Part("Grip", model, {0, -0.05f, -0.02f}, {0.032f, 0.1f, 0.045f}, Color(0.1f, 0.1f, 0.1f));
    } else if (title == "Shotgun") {
        Part("Receiver", model, {0, 0, 0}, {0.05f, 0.07f, 0.22f}, kGunMetal);
        Part("Barrel", model, {0, 0.02f, 0.3f}, {0.03f, 0.03f, 0.4f}, kGunMetal);
        Part("Pump", model, {0, -0.02f, 0.22f}, {0.045f, 0.04f, 0.14f}, kGunWood);
        Part("Stock", model, {0, -0.03f, -0.2f}, {0.045f, 0.08f, 0.2f}, kGunWood);
    } else if (title == "Sniper") {
        Part("Receiver", model, {0, 0, 0}, {0.05f, 0.07f, 0.36f}, kOlive);
        Part("Barrel", model, {0, 0.01f, 0.38f}, {0.022f, 0.022f, 0.42f}, kGunMetal);
        Part("Scope", model, {0, 0.07f, 0.02f}, {0.04f, 0.04f, 0.22f}, Color(0.08f, 0.08f, 0.08f));
        Part("Stock", model, {0, -0.03f, -0.26f}, {0.045f, 0.09f, 0.18f}, kOlive);
    } else if (title == "Launcher") {
        Part("Tube", model, {0, 0, 0.1f}, {0.11f, 0.11f, 0.8f}, kOlive);
        Part("Grip", model, {0, -0.09f, -0.02f}, {0.03f, 0.09f, 0.04f}, kGunMetal);
        Part("Sight", model, {-0.06f, 0.07f, 0.05f}, {0.02f, 0.04f, 0.04f}, kGunMetal);
    } else if (title == "Knife") {
        Part("Blade", model, {0, 0.005f, 0.09f}, {0.01f, 0.03f, 0.16f}, Color(0.75f, 0.77f, 0.8f));
        Part("Handle", model, {0, 0, -0.03f}, {0.022f, 0.03f, 0.1f}, Color(0.12f, 0.1f, 0.08f));
    } else if (title == "Grenade") {
        // Part makes boxes, so the round body is created directly, with the same sphere as the
        // thrown grenade.
        SceneObject* body = SceneObject::Create("Body", model);
        PaintFlat(body, Mesh::Sphere(0.07f, 10, 8), kOlive);
        Part("Lever", model, {0.03f, 0.07f, 0}, {0.015f, 0.03f, 0.06f}, kGunMetal);
    }
}

}  // namespace

// The table is made on the first call and never changes, so the returned reference stays valid. An
// unknown title throws std::out_of_range from at().
const WeaponTuning& Tuning(const std::string& title) {
    static const std::map<std::string, WeaponTuning> tunings = MakeTunings();
    return tunings.at(title);
}

// Does not consult the tuning table, so an unknown title yields an empty "Model" object instead of
// an exception. The layer is set last, once the pieces are there to receive it.
engine::SceneObject* BuildViewModel(const std::string& title, Transform* parent) {
    SceneObject* model = SceneObject::Create("Model", parent);
    ModelParts(title, model->transform());
    SetLayer(model, kWeaponLayer);
    return model;
}

// Defines the pick-up for a title on the first request and returns the stored template afterwards,
// so repeated calls do not define it again.
Template WeaponItem(const std::string& title) {
    static std::map<std::string, Template> made;
    if (auto found = made.find(title); found != made.end()) return found->second;
    // Looked up before anything is stored, so an unknown title throws and leaves no entry in the
    // cache.
    const WeaponTuning& tuning = Tuning(title);
    // Title and tuning are captured by value, because the title is the caller's string and may be
    // gone when the builder runs.
    Template item = Template::Define(title, [title, tuning] {
        SceneObject* object = SceneObject::Create(title);
        object->tag = "Item";
        SceneObject* model = SceneObject::Create("Model", object->transform());
        ModelParts(title, model->transform());
        // One box stands for the whole model, in two sizes: a short one for the hand-sized items
        // and a long one for the guns.
        object->AddComponent<engine::BoxCollider>(
            title == "Grenade" || title == "Knife" ? Vector3(0.16f, 0.16f, 0.3f) : Vector3(0.2f, 0.2f, 0.7f));
        auto* it = object->AddComponent<MGInventory::Item>();
        it->id = tuning.itemId;
        it->title = title;
        it->type = tuning.itemType;
        it->width = tuning.width;
        it->height = tuning.height;
        it->description = tuning.settings->weaponName;
        if (title == "Grenade") {
            it->stackable = true;
            it->maxStackSize = 5;
            it->stackSize = 1;
        } else {
            it->stackable = false;
            it->maxStackSize = 1;
            // For a gun this number is its rounds, not a count of items: a Rifle has 30 here
            // although its maxStackSize is 1. The knife's maxAmmo is 0, so it gets 1 explicitly.
            it->stackSize = title == "Knife" ? 1 : tuning.maxAmmo;
        }
        return object;
    });
    made[title] = item;
    return item;
}

Template AmmoItem(const std::string& weaponTitle) {
    // A grenade is its own ammunition, so the weapon's pick-up is returned, and the cache below
    // never holds it.
    if (weaponTitle == "Grenade") return WeaponItem("Grenade");
    static std::map<std::string, Template> made;
    if (auto found = made.find(weaponTitle); found != made.end()) return found->second;
    const AmmoSpec* ammo = AmmoFor(weaponTitle);
    // Reached for the knife and for unknown titles; check that a weapon uses ammunition before
    // calling.
    if (!ammo) throw std::out_of_range("no ammunition for " + weaponTitle);
    const AmmoSpec tuning = *ammo;
    Template item = Template::Define(tuning.title, [tuning] {
        SceneObject* object = SceneObject::Create(tuning.title);
        object->tag = "Item";
        Part("Box", object->transform(), {0, 0, 0}, {0.22f, 0.12f, 0.14f}, Color(0.3f, 0.34f, 0.2f));
        // The label's centre is just above the box's top at 0.06, so its upper face stands 0.003
        // clear and stays visible.
        Part("Label", object->transform(), {0, 0.061f, 0}, {0.16f, 0.004f, 0.08f}, kBrass);
        object->AddComponent<engine::BoxCollider>(Vector3(0.22f, 0.12f, 0.14f));
        auto* it = object->AddComponent<MGInventory::Item>();
        it->id = tuning.id;
        it->title = tuning.title;
        it->type = "Ammo";
        it->stackable = true;
        it->stackSize = tuning.box;
        // A stack holds four boxes: 120 rounds for the rifle, 8 for the launcher.
        it->maxStackSize = tuning.box * 4;
        return object;
    });
    made[weaponTitle] = item;
    return item;
}

// "Concrete" has no line of its own and takes the grey at the end, as does any unknown tag.
Color SurfaceColor(const std::string& tag) {
    if (tag == "Wood") return Color(0.55f, 0.4f, 0.22f);
    if (tag == "Dirt") return Color(0.45f, 0.35f, 0.25f);
    if (tag == "Metal") return Color(1, 0.85f, 0.5f);
    if (tag == "Flesh") return Color(0.6f, 0.05f, 0.05f);
    return Color(0.7f, 0.7f, 0.68f);
}

// Creates the manager under the given parent and fills in its templates: five puffs, but four
// decals, as flesh gets none. The returned pointer belongs to the created object. Nothing is
// cached, so a second call defines all nine templates again.
HitFXManager* BuildHitFX(Transform* parent) {
    SceneObject* object = SceneObject::Create("HitFXManager", parent);
    object->AddComponent<engine::AudioSource>()->playWhenEnabled = false;
    auto* fx = object->AddComponent<HitFXManager>();
    fx->usedByNPC = false;
    fx->decalsPoolSizeForEachType = 24;
    // The tag is captured as a bare pointer, which holds because the calls below pass string
    // literals; a temporary string's text would be gone if the builder ran later.
    auto puff = [](const char* tag) {
        return Template::Define(std::string(tag) + "HitFX", [tag] {
            SceneObject* effect = SceneObject::Create(std::string(tag) + "HitFX");
            Burst(effect, SurfaceColor(tag), 12, 1.6f, 0.06f, 0.45f);
            return effect;
        });
    };
    // The colour is passed in, since a hole is darker than the puff SurfaceColor gives for the
    // same surface.
    auto hole = [](const char* tag, Color color) {
        return Template::Define(std::string(tag) + "Decal", [tag, color] {
            SceneObject* decal = SceneObject::Create(std::string(tag) + "Decal");
            decal->layer = engine::LayerMask::NameToLayer("Ignore Rays");
            PaintFlat(decal, Mesh::Quad({0.07f, 0.07f}), color);
            return decal;
        });
    };
    fx->concreteHitFX = puff("Concrete");
    fx->woodHitFX = puff("Wood");
    fx->dirtHitFX = puff("Dirt");
    fx->metalHitFX = puff("Metal");
    fx->bloodHitFX = puff("Flesh");
    fx->concreteDecal = hole("Concrete", Color(0.15f, 0.15f, 0.15f));
    fx->woodDecal = hole("Wood", Color(0.2f, 0.12f, 0.05f));
    fx->dirtDecal = hole("Dirt", Color(0.18f, 0.13f, 0.09f));
    fx->metalDecal = hole("Metal", Color(0.28f, 0.3f, 0.33f));
    return fx;
}

}  // namespace MossgateFPS::Arsenal
