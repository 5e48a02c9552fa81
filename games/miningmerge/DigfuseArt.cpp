/*
 * Builds the game's units, particle bursts and sounds in code, with no asset files. Part makes
 * each coloured mesh piece; DiggerModel and ArcherBody assemble the pieces into figures whose
 * measures mostly scale with one size value. Digger adds collider, physics body and Monster
 * component to the bare model, while Archer and EnemyArcher take a complete ArcherBody and then
 * fill in its Warrior numbers. For the levelled units, size, colour and strength all follow from
 * the level. The sounds are synthesized by name, with a plain blip for a name that is not known.
 */
#include "games/miningmerge/DigfuseArt.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Mesh.h"
#include "engine/render/WorldText.h"
#include "games/miningmerge/AnimationEvent.h"
#include "games/miningmerge/DigfuseWallArt.h"
#include "games/miningmerge/Monster.h"
#include "games/miningmerge/Warrior.h"
#include "games/miningmerge/Weapon.h"

using namespace engine;

namespace Digfuse::Art {
namespace {

Color Hue(float h, float s, float v) {
    const float i = std::floor(h * 6.0f);
    const float f = h * 6.0f - i;
    const float p = v * (1 - s);
    const float q = v * (1 - f * s);
    const float t = v * (1 - (1 - f) * s);
    switch (static_cast<int>(i) % 6) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

// The level number floating over a unit, upright toward the camera.
void Badge(Transform* parent, int level, float height, float size) {
    SceneObject* badge = SceneObject::Create("Badge", parent);
    badge->transform()->SetLocalPosition(Vector3(0, height, 0));
    auto* text = badge->AddComponent<WorldText>();
    text->text = std::to_string(level);
    text->anchor = TextAnchor::MiddleCenter;
    text->alignment = TextAlignment::Center;
    text->fontStyle = FontStyle::Bold;
    text->fontSize = 5;
    text->characterSize = size;
    text->color = Color::white;
}

// The archers' clips: a looping draw-and-shoot whose events show the arrow in the bow and shoot
// it, a cheer, a fall and a still stand.
std::shared_ptr<AnimatorController> ArcherAnimator() {
    // Built on the first call and then shared by every archer of both sides.
    static std::shared_ptr<AnimatorController> controller;
    if (controller) return controller;
    const auto lean = [](SceneObject* model, float a) { model->transform()->SetLocalEulerAngles({a, 0, 0}); };
    const auto hop = [](SceneObject* model, float y) { model->transform()->SetLocalPosition({0, y, 0}); };
    auto attack = AnimationClip::Create("attack", 1.5f, WrapMode::Loop);
    // The lean grows to -10 degrees at 0.9 s, the moment of the shot, and swings to 4 just after
    // it. Keep the curve and the event times below in step.
    attack->SetCallbackCurve(
        "",
        AnimationCurve::FromPoints({{0, 0}, {0.3f, -6}, {0.9f, -10}, {1.0f, 4}, {1.5f, 0}},
                                   CurveInterpolation::Smooth),
        lean);
    // The engine:: prefix is needed: inside this namespace a plain AnimationEvent would find the
    // Digfuse component of that name first.
    attack->AddEvent(engine::AnimationEvent{0.3f, "active_arrow", {}});
    attack->AddEvent(engine::AnimationEvent{0.9f, "fight_arrow", {}});
    auto idle = AnimationClip::Create("idle", 1.0f, WrapMode::Loop);
    // A constant zero lean, so the model stands straight again when it comes out of the attack.
    idle->SetCallbackCurve("", AnimationCurve::Constant(0, 1, 0), lean);
    auto win = AnimationClip::Create("win", 0.6f, WrapMode::Loop);
    win->SetCallbackCurve(
        "", AnimationCurve::FromPoints({{0, 0}, {0.3f, 0.35f}, {0.6f, 0}}, CurveInterpolation::Smooth), hop);
    // ClampForever holds the last pose, so a fallen archer stays down at 85 degrees.
    auto die = AnimationClip::Create("die", 0.5f, WrapMode::ClampForever);
    die->SetCallbackCurve("", AnimationCurve::EaseInOut(0, 0, 0.5f, 85.0f), lean);
    controller = AnimatorController::Create("DigfuseArcher");
    AnimatorControllerLayer& layer = controller->baseLayer();
    layer.AddState("attack", attack);
    layer.AddState("idle", idle);
    layer.AddState("win", win);
    layer.AddState("die", die);
    return controller;
}

// An archer of either side; the level's own archers wear dark red and hit harder.
SceneObject* ArcherBody(const std::string& name, int level, Color color, float s) {
    SceneObject* root = SceneObject::Create(name);
    Transform* t = root->transform();
    // The clips move this child and not the root, so lean and hop leave the collider, badge,
    // health bar and flying arrows where they are.
    SceneObject* model = SceneObject::Create("Model", t);
    Transform* m = model->transform();
    Part("Body", m, Mesh::Capsule(s * 0.3f, s * 1.0f, 8, 2), color, Vector3(0, s * 0.5f, 0));
    Part("Head", m, Mesh::Sphere(s * 0.22f, 8, 6), Color(0.96f, 0.80f, 0.65f, 1), Vector3(0, s * 1.15f, 0));
    // The added 0.3 of alpha makes up for the 0.7 scaling, so the darker hood stays opaque.
    Part("Hood", m, Mesh::Box({s * 0.46f, s * 0.12f, s * 0.46f}), color * 0.7f + Color(0, 0, 0, 0.3f),
         Vector3(0, s * 1.33f, 0));
    Part("Bow", m, Mesh::Box({s * 0.06f, s * 0.9f, s * 0.06f}), kWood,
         Vector3(s * 0.38f, s * 0.6f, s * 0.2f));
    Part("String", m, Mesh::Box({s * 0.015f, s * 0.85f, s * 0.015f}), Color::white,
         Vector3(s * 0.30f, s * 0.6f, s * 0.2f));
    SceneObject* inBow = Part("ArrowInBow", m, Mesh::Box({s * 0.03f, s * 0.03f, s * 0.6f}), kSteel,
                              Vector3(s * 0.34f, s * 0.6f, s * 0.3f))
                             ->sceneObject();
    inBow->SetActive(false);
    model->AddComponent<Animator>(ArcherAnimator());
    model->AddComponent<Digfuse::AnimationEvent>();
    const float badgeHeight = s * 1.75f;
    // Level 0 stands for an archer without a badge, as EnemyArcher passes it.
    if (level > 0) Badge(t, level, badgeHeight, 0.9f);
    Image* fill = nullptr;
    SceneObject* bar = HealthBar(t, s * 1.55f, &fill);
    bar->SetActive(true);
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->SetRadius(s * 0.3f);
    capsule->SetHeight(s * 1.3f);
    capsule->SetCenter(Vector3(0, s * 0.65f, 0));
    auto* unit = root->AddComponent<Warrior>();
    unit->canvas_parrent = Ref<SceneObject>(bar);
    unit->bar_field = Ref<Image>(fill);
    unit->arrow_animation = Ref<SceneObject>(inBow);
    // A hit's coins float above the badge (or the bar, for the level's own archers), clear of both.
    unit->text_pref = CoinText(level > 0 ? badgeHeight + 0.55f : s * 1.55f + 0.4f);
    // Three arrows made up front and kept hidden for the Warrior to use. They start at the same
    // spot as ArrowInBow, but hang on the root, so they do not lean with the model.
    for (int i = 0; i < 3; ++i) {
        SceneObject* arrow = Part("Arrow" + std::to_string(i), t, Mesh::Box({0.04f, 0.04f, 0.5f}), kSteel,
                                  Vector3(s * 0.34f, s * 0.6f, s * 0.3f))
                                 ->sceneObject();
        arrow->AddComponent<Weapon>();
        arrow->SetActive(false);
        unit->arrows.emplace_back(arrow);
    }
    return root;
}

}  // namespace

// The hue moves 0.1 a level from 0.02, so level 3 gets 0.22 and the ten monster levels all differ;
// level 11 would repeat level 1.
Color MonsterColor(int level) {
    return Hue(std::fmod(0.02f + 0.1f * static_cast<float>(level - 1), 1.0f), 0.75f, 0.95f);
}
// Starts at 0.55 and wraps past 1: level 5 gets 0.99 and level 6 gets 0.10. The nine warrior
// levels stay apart, but a tenth would land at 0.54, almost level 1's colour.
Color WarriorColor(int level) {
    return Hue(std::fmod(0.55f + 0.11f * static_cast<float>(level - 1), 1.0f), 0.6f, 0.9f);
}

// Adds no collider; the unit builders here put a single one on the root instead.
MeshRenderer* Part(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh, Color color,
                   Vector3 local, Shading shading) {
    SceneObject* go = SceneObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    Material material;
    material.color = color;
    material.shading = shading;
    return go->AddComponent<MeshRenderer>(std::move(mesh), material);
}

// Only the look of a digger, with no physics, tag or Monster component, so it can be used where a
// plain figure is enough. The size runs from 0.395 at level 1 to 0.71 at level 10.
SceneObject* DiggerModel(int level) {
    const float s = 0.36f + 0.035f * static_cast<float>(level);
    SceneObject* root = SceneObject::Create("Digger" + std::to_string(level));
    Transform* t = root->transform();
    const Color color = MonsterColor(level);
    Part("Body", t, Mesh::Box({s, s * 0.9f, s * 1.1f}), color, Vector3(0, s * 0.55f, 0));
    // Blends the body colour 15 percent toward white; the fourth 0.15 brings alpha back to 1.
    Part("Head", t, Mesh::Box({s * 0.7f, s * 0.5f, s * 0.6f}),
         color * 0.85f + Color(0.15f, 0.15f, 0.15f, 0.15f), Vector3(0, s * 1.2f, -s * 0.1f));
    Part("EyeL", t, Mesh::Box({s * 0.12f, s * 0.12f, s * 0.05f}), Color::black,
         Vector3(-s * 0.16f, s * 1.28f, -s * 0.41f));
    Part("EyeR", t, Mesh::Box({s * 0.12f, s * 0.12f, s * 0.05f}), Color::black,
         Vector3(s * 0.16f, s * 1.28f, -s * 0.41f));
    Part("Handle", t, Mesh::Box({s * 0.1f, s * 1.1f, s * 0.1f}), kWood,
         Vector3(s * 0.62f, s * 0.7f, -s * 0.3f));
    Part("Blade", t, Mesh::Box({s * 0.45f, s * 0.5f, s * 0.06f}), kSteel,
         Vector3(s * 0.62f, s * 0.1f, -s * 0.3f));
    if (level >= 5)
        Part("Helmet", t, Mesh::Box({s * 0.8f, s * 0.15f, s * 0.7f}), kGold, Vector3(0, s * 1.5f, -s * 0.1f));
    return root;
}

// Health doubles with each level: 10 at level 1, 160 at level 5, 5120 at level 10. The clamp keeps
// the shift between 0 and 20, so levels below 1 get 10 and the largest result, 10485760, still
// fits an int.
int DiggerHealth(int level) {
    return 10 << std::clamp(level - 1, 0, 20);
}

Template Digger(int level) {
    return Template::Define("Digger" + std::to_string(level), [level] {
        // Must stay the same formula as in DiggerModel, or the collider, badge and bar no longer
        // fit the body.
        const float s = 0.36f + 0.035f * static_cast<float>(level);
        SceneObject* root = DiggerModel(level);
        // Chest::OnContactBegin reacts only to this tag, so without it a digger could not open a
        // chest.
        root->tag = "Shovel";
        Transform* t = root->transform();
        const float badgeHeight = s * 2.1f;
        Badge(t, level, badgeHeight, 0.6f);
        Image* fill = nullptr;
        SceneObject* bar = HealthBar(t, s * 1.9f, &fill);
        auto* box = root->AddComponent<BoxCollider>();
        box->SetSize(Vector3(s, s * 1.6f, s));
        // Half the box height, which puts the bottom of the collider at the root's origin.
        box->SetCenter(Vector3(0, s * 0.8f, 0));
        // Static because the collider is given its address; it has to outlive each digger, and all
        // of them share it.
        static const PhysicsMaterial bouncy{"Shovel", 0.4f, 0.5f};
        box->SetSharedMaterial(&bouncy);
        auto* body = root->AddComponent<Body3D>();
        // Starts kinematic, so gravity and hits do not move the digger until this is switched off.
        body->SetIsKinematic(true);
        // Leaves movement in x and y and spin about z, so a digger tumbles across the face of the
        // wall and cannot drift out of its plane.
        body->SetConstraints(BodyLocks::FreezePositionZ | BodyLocks::FreezeRotationX |
                             BodyLocks::FreezeRotationY);
        // Continuous collision detection keeps a fast digger from passing through a block between
        // two physics steps.
        body->SetContinuous(true);
        auto* unit = root->AddComponent<Monster>();
        unit->health = DiggerHealth(level);
        unit->active = true;
        unit->canvas_parrent = Ref<SceneObject>(bar);
        unit->bar_field = Ref<Image>(fill);
        unit->text_pref = CoinText(badgeHeight + 0.45f);
        return root;
    });
}

Template Archer(int level) {
    return Template::Define("Archer" + std::to_string(level), [level] {
        const float s = 0.80f + 0.06f * static_cast<float>(level);
        SceneObject* root = ArcherBody("Archer" + std::to_string(level), level, WarriorColor(level), s);
        auto* unit = root->GetComponent<Warrior>();
        // Strength grows in a straight line, unlike the diggers' doubling health: level 3 has 15
        // damage, 120 health and 6 coins a hit.
        unit->damage = 5 * level;
        unit->health = 40 * level;
        unit->hit_coin = 2 * level;
        return root;
    });
}

Template EnemyArcher() {
    return Template::Define("EnemyArcher", [] {
        SceneObject* root = ArcherBody("EnemyArcher", 0, Color(0.55f, 0.12f, 0.14f, 1), 1.2f);
        auto* unit = root->GetComponent<Warrior>();
        unit->is_enemy = true;
        // Level 1 figures as a starting point; a spawner for a later level has to set its own.
        unit->damage = EnemyDamage(1);
        unit->health = EnemyHealth(1);
        // Its hits pay the player nothing.
        unit->hit_coin = 0;
        return root;
    });
}

// Makes a one-shot effect that the caller must play, as it does not start when enabled. With the
// steady rate at 0, all particles come from the single burst at time 0.
ParticleSystem* Burst(const std::string& name, Transform* parent, Color color, int count) {
    SceneObject* go = SceneObject::Create(name, parent);
    go->transform()->SetLocalPosition(Vector3(0, 0.3f, 0));
    auto* burst = go->AddComponent<ParticleSystem>();
    burst->main.duration = 1.0f;
    burst->main.loop = false;
    burst->main.playWhenEnabled = false;
    burst->main.startLifetime = 0.7f;
    burst->main.startSpeed = 3.0f;
    burst->main.startSize = 0.18f;
    burst->main.startColor = color;
    burst->main.gravityModifier = 0.6f;
    // World space leaves particles already in flight behind if the parent moves.
    burst->main.simulationSpace = ParticleSpace::World;
    burst->emission.rateOverTime = 0;
    burst->emission.bursts.push_back(ParticleBurst{0.0f, count, 1, 0.01f});
    burst->shape.angle = 50.0f;
    burst->shape.radius = 0.3f;
    return burst;
}

// Names are matched exactly, including the capital in "Tool"; one that matches nothing gets the
// blip, not null.
std::shared_ptr<AudioClip> Clip(const std::string& name) {
    if (name == "button") return AudioClip::Synth(name, SynthTone{Waveform::Square, 880, 880, 0.05f, 0.25f});
    if (name == "deploy")
        return AudioClip::Synth(name, {SynthTone{Waveform::Triangle, 330, 660, 0.12f, 0.5f},
                                       SynthTone{Waveform::Sine, 990, 990, 0.08f, 0.35f}});
    if (name == "win")
        return AudioClip::Synth(name, {SynthTone{Waveform::Square, 523, 523, 0.12f, 0.3f},
                                       SynthTone{Waveform::Square, 659, 659, 0.12f, 0.3f},
                                       SynthTone{Waveform::Square, 784, 784, 0.25f, 0.3f}});
    if (name == "lose")
        return AudioClip::Synth(name, {SynthTone{Waveform::Triangle, 392, 330, 0.2f, 0.4f},
                                       SynthTone{Waveform::Triangle, 294, 220, 0.35f, 0.4f}});
    if (name == "arrow") return AudioClip::Synth(name, SynthTone{Waveform::Noise, 2000, 800, 0.12f, 0.25f});
    if (name == "Tool") return AudioClip::Synth(name, SynthTone{Waveform::Square, 180, 120, 0.06f, 0.35f});
    return AudioClip::Preset("blip");
}

// The set picks base pitch and waveform, and a set not listed keeps 300 with noise. Each variant
// raises the pitch by 15 percent of the base, so "Stone" variant 2 starts at 400 * 1.3 = 520 and
// ends its first tone at 312.
std::shared_ptr<AudioClip> BrickClip(const std::string& set, int variant) {
    float pitch = 300.0f;
    Waveform wave = Waveform::Noise;
    if (set == "Snow") pitch = 1500.0f;
    if (set == "Stone") pitch = 400.0f;
    if (set == "Metal") {
        pitch = 1200.0f;
        wave = Waveform::Square;
    }
    if (set == "MetalStone") {
        pitch = 700.0f;
        wave = Waveform::Triangle;
    }
    const float p = pitch * (1.0f + 0.15f * static_cast<float>(variant));
    return AudioClip::Synth(set + std::to_string(variant),
                            {SynthTone{wave, p, p * 0.6f, 0.1f, 0.4f},
                             SynthTone{Waveform::Noise, p * 0.5f, p * 0.3f, 0.08f, 0.2f}});
}

}  // namespace Digfuse::Art
