// The hoop game's scene: camera and parallax layers, the ground, the winged character, the hoop
// generator with its hoop template, the score, the sounds, and the view window with its maker and
// pool.
#include "games/arcade/hoopglide/HoopglideScene.h"

#include <cmath>
#include <functional>
#include <vector>

#include "ads/AdsGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiFactory.h"
#include "framework/KVXInitView.h"
#include "framework/KVXPoolingGameManager.h"
#include "framework/KVXWindow.h"
#include "games/arcade/hoopglide/CameraDunk.h"
#include "games/arcade/hoopglide/GameManagerDunk.h"
#include "games/arcade/hoopglide/GroudDunk.h"
#include "games/arcade/hoopglide/HGAudioManager.h"
#include "games/arcade/hoopglide/HGPlayerAnimation.h"
#include "games/arcade/hoopglide/HoopglidePalette.h"
#include "games/arcade/hoopglide/HoopglideViews.h"
#include "games/arcade/hoopglide/MapGenerator.h"
#include "games/arcade/hoopglide/Parallax.h"
#include "games/arcade/hoopglide/PlayerDunk.h"
#include "games/arcade/hoopglide/ScoreDunk.h"
#include "games/arcade/hoopglide/TorusDunk.h"
#include "games/arcade/hoopglide/UisManagerDunk.h"

using namespace engine;

namespace Hoopglide {
namespace {

constexpr float kPi = 3.14159265f;

// The flight. A constant force against linear damping levels off at force / damping = 4.5 units/s
// (a hoop every 1.3 s) within about a second; a flap lifts the character about 1.4 units.
constexpr float kForwardForce = 3.6f;
// The level speed goes as the inverse of this: 0.9 here would settle at 3.6 / 0.9 = 4 units/s and
// lengthen the time between hoops.
constexpr float kLinearDamping = 0.8f;
constexpr float kGravityScale = 1.3f;
constexpr float kJumpForce = 6.5f;
// The character's collider is 0.66 across and the gap between the rim circles is 2 * (1.2 - 0.16)
// = 2.08, which leaves 1.42 of free height in a hoop.
constexpr float kPlayerRadius = 0.33f;
// Hoop heights keep the whole rim on screen (y -7..7) and clear of the ground; the angle about y
// only narrows the ring's look.
constexpr float kHoopLowest = -2.6f;
// At 3.2 the ring's top is 3.2 + 1.37 = 4.57, under the screen's 7; at -2.6 its bottom is -3.97,
// 1.63 above the ground.
constexpr float kHoopHighest = 3.2f;
constexpr float kHoopTurnMin = 0.0f;
// At 35 degrees the ring shows cos 35 = 0.82 of its width, about 0.90 of 1.1 units.
constexpr float kHoopTurnMax = 35.0f;
// The ring: outer and inner half-axes, the two solid rim circles and the opening between them.
constexpr float kRingOuterX = 0.55f;
constexpr float kRingOuterY = 1.37f;
constexpr float kRingInnerX = 0.40f;
constexpr float kRingInnerY = 1.05f;
constexpr float kRimY = 1.2f;
constexpr float kRimRadius = 0.16f;
// Reaches 1 unit above and below the centre, just short of the rim circles at 1.04, so the opening
// does not overlap them.
constexpr float kOpeningHeight = 2.0f;
// Shared by the hills, the ground strip and the ground's collider, so that what is seen and what
// is hit stay level.
constexpr float kGroundTop = -5.6f;
// The camera keeps the character near the left edge so the next hoop shows early.
const Vector3 kPlayerStart{0.0f, 0.5f, 0.0f};
constexpr float kCameraLead = 2.8f;

// Scales the colour and keeps alpha. Nothing is clamped, so the factor has to leave the components
// within 0 to 1.
Color Shade(const Color& c, float factor) {
    return Color(c.r * factor, c.g * factor, c.b * factor, c.a);
}

const Color kClear{0, 0, 0, 0};

// Offsets are divided by the half-axes, which must not be zero; a point on the edge counts as
// inside.
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx;
    const float dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// Rolling hills that meet themselves at both ends, so copies side by side join without a seam.
std::shared_ptr<Sprite> Hills(float width, float height, float base, float amplitude, int waves,
                              Color color) {
    // The pivot is at the bottom middle, so a layer's position is the foot of its hills. The
    // height must hold base + 1.25 * amplitude or crests may be cut: the far hills need 1.4 + 2.0
    // = 3.4, exactly their height.
    return Sprite::Painted({width, height}, 24, {0.5f, 0.0f}, [=](float x, float y) {
        const float phase = x / width * 2.0f * kPi * static_cast<float>(waves);
        // The 2.3 ripple does not repeat over the width, but its factor sin(phase * 0.5) is zero
        // at both ends when waves is whole. Both ends then stand at base + amplitude / 2, which is
        // 2.2 for the far hills.
        const float top = base + amplitude * (0.5f + 0.5f * std::sin(phase)) +
                          amplitude * 0.25f * std::sin(phase * 2.3f + 1.0f) * std::sin(phase * 0.5f);
        return y <= top ? color : kClear;
    });
}

std::shared_ptr<Sprite> Clouds() {
    return Sprite::Painted({9.0f, 2.0f}, 24, {0.5f, 0.5f}, [](float x, float y) {
        // Each row is centre x, centre y, half width and half height. The puffs span x 0.5 to 7.2
        // of the 9 units, so none is cut where two copies meet.
        const float puffs[][4] = {{1.2f, 0.8f, 0.7f, 0.35f},  {1.9f, 0.95f, 0.6f, 0.45f},
                                  {2.6f, 0.8f, 0.5f, 0.3f},   {5.6f, 1.3f, 0.55f, 0.3f},
                                  {6.2f, 1.42f, 0.5f, 0.38f}, {6.8f, 1.3f, 0.4f, 0.26f}};
        for (const auto& p : puffs)
            if (InEllipse(x, y, p[0], p[1], p[2], p[3])) return Palette::kCloud;
        return kClear;
    });
}

std::shared_ptr<Sprite> GroundStrip() {
    return Sprite::Painted({8.0f, 1.4f}, 24, {0.5f, 1.0f}, [](float x, float y) {
        // Measured down from the top edge, which is also the pivot, so placing the strip at
        // kGroundTop puts the grass line there.
        const float depth = 1.4f - y;
        if (depth < 0.12f)
            return std::fmod(x, 0.5f) < 0.25f ? Palette::kGrass : Shade(Palette::kGrass, 1.15f);
        if (depth < 0.18f) return Shade(Palette::kSoil, 0.8f);
        // Adding depth to x slants the streaks. The grass period of 0.5 and the streak period of 1
        // both divide the width of 8, so copies join without a break.
        return std::fmod(x + depth * 0.6f, 1.0f) < 0.08f ? Shade(Palette::kSoil, 1.2f) : Palette::kSoil;
    });
}

// A background layer: the strip, a copy on each side, and the parallax that leapfrogs them.
void Layer(const char* name, const std::shared_ptr<Sprite>& strip, Vector3 position, int order, float effect,
           SceneObject* camera) {
    SceneObject* go = SceneObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<SpriteRenderer>(strip)->sortingOrder = order;
    const float width = strip->size().x;
    // The copies are children, so moving the middle strip carries all three. An 8 unit strip gets
    // copies at -8 and 8 and covers 24 units.
    for (float side : {-1.0f, 1.0f}) {
        SceneObject* copy = SceneObject::Create(name, go->transform());
        copy->transform()->SetLocalPosition(Vector3(side * width, 0, 0));
        copy->AddComponent<SpriteRenderer>(strip)->sortingOrder = order;
    }
    auto* parallax = go->AddComponent<Parallax>();
    parallax->Cam = camera;
    parallax->parallaxEffect = effect;
}

// The position is relative to the parent; the created object is returned so that callers can turn
// it or hang further parts on it.
SceneObject* Part(const char* name, Transform* parent, std::shared_ptr<Sprite> sprite, Color color,
                  Vector3 local, int order) {
    SceneObject* go = SceneObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    go->AddComponent<SpriteRenderer>(std::move(sprite), color)->sortingOrder = order;
    return go;
}

// Half of the ring's band: the left half (behind the character) or the right half (in front).
std::shared_ptr<Sprite> RingHalf(bool front) {
    // A half turn in 24 steps is 7.5 degrees a step, giving 25 points on each edge because both
    // ends are included.
    constexpr int kSteps = 24;
    // From -90 to 90 degrees the cosine is not negative, which traces the right half; from 90 to
    // 270 it traces the left.
    const float from = front ? -kPi / 2.0f : kPi / 2.0f;
    std::vector<Vector2> points;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = from + kPi * static_cast<float>(i) / kSteps;
        points.emplace_back(kRingOuterX * std::cos(t), kRingOuterY * std::sin(t));
    }
    // The inner edge is walked backwards so that the outline closes at the ends instead of
    // crossing itself.
    for (int i = kSteps; i >= 0; --i) {
        const float t = from + kPi * static_cast<float>(i) / kSteps;
        points.emplace_back(kRingInnerX * std::cos(t), kRingInnerY * std::sin(t));
    }
    return Sprite::Polygon(std::move(points));
}

Template HoopTemplate() {
    // Both halves are made once and captured, so the hoops built from this template share their
    // sprites.
    auto back = RingHalf(false);
    auto front = RingHalf(true);
    return Template::Define("Torus", [back, front] {
        SceneObject* hoop = SceneObject::Create("Torus");
        Part("Back", hoop->transform(), back, Palette::kHoopBack, Vector3::zero, 5);
        // The character's parts use orders 20 to 24, between the back half at 5 and this one at
        // 30, so it seems to pass through the ring.
        Part("Front", hoop->transform(), front, Palette::kHoop, Vector3::zero, 30);
        for (float side : {-1.0f, 1.0f}) {
            auto* rim = hoop->AddComponent<CircleCollider2D>(kRimRadius);
            rim->SetOffset(Vector2(0, side * kRimY));
        }
        // A trigger reports the character in the opening without blocking it, unlike the two solid
        // rim circles.
        hoop->AddComponent<BoxCollider2D>(Vector2(0.3f, kOpeningHeight))->SetIsTrigger(true);
        hoop->AddComponent<TorusDunk>();
        return hoop;
    });
}

// Runs from -1 to 1 and is zero at t = 0 and t = period, so a clip as long as its period loops
// without a jump; "idle" and "jumb" both rely on this.
float Wave(float t, float period) {
    return std::sin(t / period * 2.0f * kPi);
}

// The clips are callbacks that pose child parts found by name at time t. "Wing" and "Eye/Pupil"
// must match what BuildCharacter creates, as a part that is not found is skipped silently.
std::shared_ptr<SkeletonDesc> CharacterSkeleton() {
    auto data = SkeletonDesc::Create();
    // Builds a callback for a still pose: the time is ignored and the same angles and scale are
    // set on every call.
    auto pose = [](float wingAngle, float pupilSquash) {
        return [wingAngle, pupilSquash](SceneObject* character, float t) {
            (void)t;
            if (Transform* wing = character->transform()->Find("Wing"))
                wing->SetLocalEulerAngles(Vector3(0, 0, wingAngle));
            if (Transform* pupil = character->transform()->Find("Eye/Pupil"))
                pupil->SetLocalScale(Vector3(1, pupilSquash, 1));
        };
    };
    data->AddAnimation("idle", 1.2f, nullptr, [](SceneObject* character, float t) {
        if (Transform* wing = character->transform()->Find("Wing"))
            wing->SetLocalEulerAngles(Vector3(0, 0, 10.0f * Wave(t, 1.2f)));
    });
    data->AddAnimation("jumb", 0.3f, nullptr, [](SceneObject* character, float t) {
        if (Transform* wing = character->transform()->Find("Wing"))
            wing->SetLocalEulerAngles(Vector3(0, 0, 40.0f * Wave(t, 0.3f)));
        // Restores the pupil that "die" squashes to a quarter of its height; otherwise it would
        // stay flat in flight.
        if (Transform* pupil = character->transform()->Find("Eye/Pupil")) pupil->SetLocalScale(Vector3::one);
    });
    data->AddAnimation("die", 0.3f, nullptr, pose(70.0f, 0.25f));
    return data;
}

// Glide and Fly follow the IsFly flag in both directions, while the IsDead trigger leads to Dead
// from any state.
std::shared_ptr<AnimatorController> CharacterController() {
    auto controller = AnimatorController::Create("HoopCharacter");
    controller->AddParameter("IsFly", AnimatorControllerParameterType::Bool);
    controller->AddParameter("IsSpeed", AnimatorControllerParameterType::Float).defaultFloat = 1.0f;
    controller->AddParameter("IsDead", AnimatorControllerParameterType::Trigger);
    AnimatorControllerLayer& layer = controller->baseLayer();
    layer.AddState("Glide").AddTransition("Fly").AddCondition(AnimatorConditionMode::If, 0, "IsFly");
    AnimatorState& fly = layer.AddState("Fly");
    fly.AddTransition("Glide").AddCondition(AnimatorConditionMode::IfNot, 0, "IsFly");
    // The one way out of Dead. IsFly has to be off for Dead to last, since this condition holds as
    // soon as the flag is set.
    layer.AddState("Dead").AddTransition("Fly").AddCondition(AnimatorConditionMode::If, 0, "IsFly");
    AnimatorStateTransition& death = layer.AddAnyStateTransition("Dead");
    death.AddCondition(AnimatorConditionMode::If, 0, "IsDead");
    // The any-state transition also covers Dead itself, so without this a second trigger would
    // enter it again.
    death.canTransitionToSelf = false;
    return controller;
}

// Makes a burst that waits to be played: it neither loops nor starts when enabled, and with a
// steady rate of zero its particles all come from the single burst at time 0.
ParticleSystem* Particles(const char* name, Transform* parent, Color color, float size, float speed,
                          float lifetime, int burst) {
    SceneObject* go = SceneObject::Create(name, parent);
    auto* particles = go->AddComponent<ParticleSystem>();
    particles->main.loop = false;
    particles->main.playWhenEnabled = false;
    particles->main.duration = lifetime;
    particles->main.startLifetime = lifetime;
    particles->main.startSpeed = speed;
    particles->main.startSize = size;
    particles->main.startColor = color;
    // In world space released particles stay behind while the character flies on, instead of being
    // dragged along with it.
    particles->main.simulationSpace = ParticleSpace::World;
    particles->emission.rateOverTime = 0;
    particles->emission.bursts = {ParticleBurst{0.0f, burst}};
    particles->sortingOrder = 35;
    return particles;
}

PlayerDunk* BuildCharacter(GameManagerDunk* manager) {
    SceneObject* character = SceneObject::Create("Player");
    // CameraDunk finds the character by this tag; without it the camera would not follow.
    character->tag = "Player";
    character->transform()->SetPosition(kPlayerStart);
    auto* body = character->AddComponent<Body2D>();
    // A kinematic body ignores gravity and forces, so the character hangs at its start, and the
    // gravity scale and damping below take effect only once the body is made dynamic.
    body->SetBodyType(BodyType2D::Kinematic);
    body->SetGravityScale(kGravityScale);
    body->SetDrag(kLinearDamping);
    // Without this a glancing hit on a rim would spin the body and all the parts attached to it.
    body->SetFreezeRotation(true);
    character->AddComponent<CircleCollider2D>(kPlayerRadius);

    Transform* t = character->transform();
    Part("Body", t, Sprite::Circle(0.74f), Palette::kBody, Vector3::zero, 20);
    Part("Belly", t, Sprite::Circle({0.5f, 0.32f}), Palette::kBelly, Vector3(0.03f, -0.17f, 0), 21);
    SceneObject* eye = Part("Eye", t, Sprite::Circle(0.27f), Color::white, Vector3(0.16f, 0.13f, 0), 22);
    // Parented to the eye, not the character, which gives the path "Eye/Pupil" used by the clips.
    Part("Pupil", eye->transform(), Sprite::Circle(0.12f), Palette::kInk, Vector3(0.05f, 0, 0), 23);
    SceneObject* beak =
        Part("Beak", t, Sprite::Triangle({0.22f, 0.28f}), Palette::kBeak, Vector3(0.4f, -0.04f, 0), 22);
    beak->transform()->SetLocalEulerAngles(Vector3(0, 0, -90));
    // The pivot sits at 0.85 of the width, near the front end, so the clips' rotation swings the
    // wing from its root rather than about its middle.
    Part("Wing", t, Sprite::Circle({0.56f, 0.28f}, {0.85f, 0.5f}), Palette::kWing, Vector3(0.02f, 0.0f, 0),
         24);

    ParticleSystem* hit = Particles("HitEffect", t, Color(1, 1, 1, 1), 0.13f, 3.2f, 0.5f, 26);
    hit->shape.angle = 180;
    ParticleSystem* smoke = Particles("SmokeEffect", t, Color(1, 1, 1, 0.75f), 0.15f, 1.4f, 0.35f, 5);
    smoke->transform()->SetLocalPosition(Vector3(-0.28f, -0.08f, 0));
    // Turning by 120 takes the up axis from 90 to 210 degrees, which points back and down, away
    // from the flight.
    smoke->transform()->SetLocalEulerAngles(Vector3(0, 0, 120));
    smoke->shape.angle = 30;

    auto* skeleton = character->AddComponent<Skeleton>(CharacterSkeleton());
    skeleton->startingAnimation = "idle";
    skeleton->startingLoop = true;
    auto* animation = character->AddComponent<HGPlayerAnimation>();
    // These must be clip names from CharacterSkeleton. The names of die and jumb must also equal
    // the state words, because HGPlayerAnimation compares the two.
    animation->idle = "idle";
    animation->die = "die";
    animation->jumb = "jumb";
    auto* animator = character->AddComponent<Animator>(CharacterController());

    // Added after the body, animator, animation switcher and effects, since its fields point at
    // them.
    auto* player = character->AddComponent<PlayerDunk>();
    player->jumpForce = kJumpForce;
    player->forwardSpeed = kForwardForce;
    player->thisRigidbody = body;
    player->thisAnimator = animator;
    player->gameManager = manager;
    player->playerAnimation = animation;
    player->hitEffect = hit;
    player->smokeEffect = smoke;
    player->effectRenderer = smoke;
    return player;
}

SceneObject* BuildCamera(GameManagerDunk* manager) {
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    // The camera starts at x 0 + 2.8, and CameraDunk measures that lead at start and keeps it. At
    // z -10 it stands in front of the scene, which lies at z 0.
    cameraObject->transform()->SetPosition(Vector3(kPlayerStart.x + kCameraLead, 0, -10));
    auto* camera = cameraObject->AddComponent<Camera>();
    // Half the visible height, giving y -7 to 7; the hoop limits and the ground strip are sized
    // for this.
    camera->orthographicSize = 7.0f;
    camera->clearFlags = ClearMode::SolidColor;
    camera->backgroundColor = Palette::kSky;
    // The character does not exist yet at this point, so just the manager is handed over and the
    // player is found by tag at start.
    cameraObject->AddComponent<CameraDunk>()->gameManager = manager;
    // The sun rides with the camera, far behind everything.
    Part("Sun", cameraObject->transform(), Sprite::Circle(1.6f), Palette::kSun, Vector3(1.4f, 4.2f, 10), -40);
    return cameraObject;
}

// The order follows the references: the layers need the camera, and the hoop generator needs the
// character's transform.
void BuildWorld(GameManagerDunk* manager) {
    SceneObject* camera = BuildCamera(manager);
    Layer("Clouds", Clouds(), Vector3(0, 4.0f, 0), -30, 0.9f, camera);
    Layer("FarHills", Hills(10.0f, 3.4f, 1.4f, 1.6f, 2, Palette::kFarHills), Vector3(0, kGroundTop, 0), -20,
          0.75f, camera);
    Layer("NearHills", Hills(8.0f, 2.2f, 0.5f, 1.2f, 3, Palette::kNearHills), Vector3(0, kGroundTop, 0), -10,
          0.45f, camera);
    // Order 40 draws the strip over the hoops, the character and the particles. Its height of 1.4
    // fills the view from -5.6 down to the bottom edge at -7.
    Layer("GroundStrip", GroundStrip(), Vector3(0, kGroundTop, 0), 40, 0.0f, camera);

    // One long static box under the whole flight (the character covers about 4.5 units a second).
    SceneObject* ground = SceneObject::Create("Ground");
    // The box spans x -20 to 99980, about six hours of flight at 4.5 units/s. Its centre lies 1
    // below kGroundTop because it is 2 high, which puts its top exactly there.
    ground->transform()->SetPosition(Vector3(50000.0f - 20.0f, kGroundTop - 1.0f, 0));
    ground->AddComponent<BoxCollider2D>(Vector2(100000.0f, 2.0f));
    ground->AddComponent<GroudDunk>()->gameManager = manager;

    PlayerDunk* player = BuildCharacter(manager);

    // A parent for the generated hoops, kept apart from the generator's own object.
    SceneObject* hoops = SceneObject::Create("Hoops");
    auto* generator = SceneObject::Create("MapGenerator")->AddComponent<MapGenerator>();
    generator->player = player->transform();
    generator->obstacle = HoopTemplate();
    generator->minObstacleY = kHoopLowest;
    generator->maxObstacleY = kHoopHighest;
    generator->minObstacleRotation = kHoopTurnMin;
    generator->maxObstacleRotation = kHoopTurnMax;
    generator->transParent = hoops->transform();
    generator->gameManager = manager;
}

// The clips are synthesised here rather than loaded from audio files. The first string of each
// entry is the key by which the sound is played.
void BuildSounds() {
    auto* audio = SceneObject::Create("HGAudioManager")->AddComponent<HGAudioManager>();
    audio->sounds.push_back(
        {"Wings",
         AudioClip::Synth("Wings", {SynthTone{Waveform::Noise, 0, 0, 0.08f, 0.22f, 0.01f, 0.06f},
                                    SynthTone{Waveform::Triangle, 300, 520, 0.05f, 0.18f}}),
         0.6f});
    audio->sounds.push_back(
        {"ScoreX2",
         AudioClip::Synth("ScoreX2", {SynthTone{Waveform::Sine, 880, 880, 0.06f, 0.4f},
                                      SynthTone{Waveform::Sine, 1320, 1320, 0.07f, 0.4f},
                                      SynthTone{Waveform::Sine, 1760, 1760, 0.14f, 0.35f}}),
         0.8f});
    audio->sounds.push_back(
        {"HopDunk", AudioClip::Synth("HopDunk", {SynthTone{Waveform::Triangle, 260, 120, 0.14f, 0.55f}}),
         0.9f});
    audio->sounds.push_back(
        {"DeathDunk",
         AudioClip::Synth("DeathDunk", {SynthTone{Waveform::Noise, 0, 0, 0.08f, 0.45f},
                                        SynthTone{Waveform::Square, 440, 110, 0.45f, 0.25f}}),
         0.9f});
}

void BuildInterface() {
    // The score gets order 0 and the views' canvas order 1, so that an open panel covers the
    // score.
    Canvas* hud = UiFactory::MakeCanvas("CanvasScore", 0);
    Text* label = UiFactory::MakeText("textScore", hud->transform(), Vector2(0.5f, 1), Vector2(0, -70),
                                      Vector2(200, 70), "0", 54, Palette::kText);
    label->fontStyle = FontStyle::Bold;
    auto* shadow = label->sceneObject()->AddComponent<Shadow>();
    shadow->effectColor = Color(0.42f, 0.22f, 0.46f, 0.8f);
    shadow->effectDistance = Vector2(3, -3);
    // GroudDunk looks this component up by type when the run ends, so the two need no wiring here.
    auto* score = SceneObject::Create("ScoreDunk")->AddComponent<ScoreDunk>();
    score->textScore = label;

    Canvas* views = UiFactory::MakeCanvas("Canvas", 1);
    UiFactory::MakeFill("UisManagerDunk", views->transform())->sceneObject()->AddComponent<UisManagerDunk>();
    // ShowOnTopWindow needs a window in the scene, or it logs an error and opens nothing. As the
    // single window made here, this one is on top at level 0.
    UiFactory::MakeFill("Window", views->transform())
        ->sceneObject()
        ->AddComponent<KVXUIManagerV2::KVXWindow>()
        ->level = 0;

    auto* maker = SceneObject::Create("KVXInitView")->AddComponent<KVXUIManagerV2::KVXInitView>();
    maker->ViewInfoSystem = KVXUIManagerV2::KVXViewInfoSystem::Load(kViewTable);
    SceneObject::Create("KVXPoolingGameManager")->AddComponent<KVXPoolingGameManager>();
}

}  // namespace

// Builds the whole scene. The manager comes before the world because the camera, the ground, the
// character and the hoop generator are all given a pointer to it.
void BuildHoopglideScene() {
    // Registered first, so that the view templates are in place before anything in the scene can
    // ask for one.
    RegisterHoopglideViews();
    SceneObject::Create("AdsGameManager")->AddComponent<AdsGameManager>();
    auto* manager = SceneObject::Create("GameManagerDunk")->AddComponent<GameManagerDunk>();
    BuildSounds();
    BuildWorld(manager);
    BuildInterface();
}

}  // namespace Hoopglide
