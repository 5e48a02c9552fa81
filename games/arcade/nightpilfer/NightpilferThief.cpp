// The thief: a round body on a frozen x, a small rig of shapes posed by its skeleton's named
// animations, and its dust, sparkle and death particles.
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "games/arcade/nightpilfer/NLPlayer.h"
#include "games/arcade/nightpilfer/NLPlayerAnimation.h"
#include "games/arcade/nightpilfer/NightpilferSceneParts.h"
#include "games/arcade/nightpilfer/PlayerEffects.h"

using namespace engine;

namespace Nightpilfer {

namespace {

// Radius of the thief's round collider; the rig stands on its lowest point.
constexpr float kRadius = 0.84f;
// The rig is drawn at unit size and shown this much larger.
constexpr float kRigScale = 1.35f;
constexpr float kPi = 3.14159265f;

const Color kSuit(0.13f, 0.13f, 0.19f);
const Color kStripe(0.86f, 0.87f, 0.92f);
const Color kSkin(0.96f, 0.80f, 0.66f);
const Color kSack(0.62f, 0.48f, 0.30f);

// Makes one coloured shape. The position is local to the parent, so a part follows whatever it
// hangs from, while `order` alone decides what is drawn in front.
Transform* Part(const std::string& name, Transform* parent, std::shared_ptr<Sprite> sprite, Color color,
                Vector3 position, int order) {
    SceneObject* go = SceneObject::Create(name, parent);
    auto* renderer = go->AddComponent<SpriteRenderer>(std::move(sprite), color);
    renderer->sortingOrder = order;
    go->transform()->SetLocalPosition(position);
    return go->transform();
}

// Layers run from 20 for the sack and back leg, through the body at 21, its stripes at 22 and the
// front leg at 23, to the head and its details at 24 to 26. `Pose` finds "Rig", "LegBack" and
// "LegFront" by name, so renaming one, or moving a leg off the rig, silently stops its animation.
void BuildRig(Transform* player) {
    Transform* rig = SceneObject::Create("Rig", player)->transform();
    rig->SetLocalScale(Vector3(kRigScale, kRigScale, 1));
    Part("Sack", rig, Sprite::Circle(0.78f), kSack, Vector3(-0.52f, 0.18f, 0), 20);
    // The leg hangs from its top centre, so a rotation swings it from the hip. Its foot reaches
    // (0.14 + 0.5) * 1.35 = 0.864 below the player's centre, close to the collider radius of 0.84,
    // which puts the feet on the ground.
    Part("LegBack", rig, Sprite::Capsule(Vector2(0.24f, 0.5f), Vector2(0.5f, 1)), kSuit,
         Vector3(-0.13f, -0.14f, 0), 20);
    Transform* body =
        Part("Body", rig, Sprite::Capsule(Vector2(0.74f, 0.92f)), kSuit, Vector3(0, 0.06f, 0), 21);
    Part("StripeTop", body, Sprite::Box(Vector2(0.66f, 0.09f)), kStripe, Vector3(0, 0.12f, 0), 22);
    Part("StripeLow", body, Sprite::Box(Vector2(0.7f, 0.09f)), kStripe, Vector3(0, -0.1f, 0), 22);
    Part("LegFront", rig, Sprite::Capsule(Vector2(0.24f, 0.5f), Vector2(0.5f, 1)), kSuit,
         Vector3(0.13f, -0.14f, 0), 23);
    // Beanie, mask and eye are children of the head, so moving or turning the head carries the
    // whole face along.
    Transform* head = Part("Head", rig, Sprite::Circle(0.6f), kSkin, Vector3(0.06f, 0.72f, 0), 24);
    Part("Beanie", head, Sprite::RoundedBox(Vector2(0.62f, 0.26f), 0.12f), kSuit, Vector3(0, 0.22f, 0), 25);
    Part("Mask", head, Sprite::Box(Vector2(0.62f, 0.15f)), Color(0.05f, 0.05f, 0.07f),
         Vector3(0.01f, 0.0f, 0), 25);
    Part("Eye", head, Sprite::Circle(0.1f), Color::white, Vector3(0.17f, 0.0f, 0), 26);
}

// One pose: angles of the rig root and both legs, and how high the rig sits.
void Pose(SceneObject* player, float rigAngle, float rigLift, float legBack, float legFront) {
    // Looked up on each call, so the skeleton holds no pointers into the rig. A player without a
    // rig is left alone.
    Transform* rig = player->transform()->Find("Rig");
    if (rig == nullptr) return;
    // The lift is given in rig units but the rig's position is measured in the player's, hence the
    // scale: a lift of 0.08 raises it by 0.108. All values are absolute, so each pose fully
    // replaces the one before and nothing builds up over time.
    rig->SetLocalPosition(Vector3(0, rigLift * kRigScale, 0));
    rig->SetLocalEulerAngles(Vector3(0, 0, rigAngle));
    if (Transform* leg = rig->Find("LegBack")) leg->SetLocalEulerAngles(Vector3(0, 0, legBack));
    if (Transform* leg = rig->Find("LegFront")) leg->SetLocalEulerAngles(Vector3(0, 0, legFront));
}

// Each entry pairs a name and a length in seconds with a function that poses the rig for the time
// `t`. The lengths are repeated inside the functions, so change both together or the motion no
// longer fits its animation.
std::shared_ptr<SkeletonDesc> ThiefSkeleton() {
    auto data = SkeletonDesc::Create();
    data->AddAnimation("idle", 1.0f, nullptr, [](SceneObject* go, float) { Pose(go, 0, 0, 0, 0); });
    data->AddAnimation("run", 0.36f, nullptr, [](SceneObject* go, float t) {
        // One full sine wave per 0.36 seconds. At t = 0.09 the phase is 1 and the legs stand at 38
        // and -38 degrees; at t = 0.27 they have swapped. The absolute value lifts the rig at both
        // extremes, which gives one bounce per stride.
        const float phase = std::sin(t / 0.36f * 2.0f * kPi);
        Pose(go, -6.0f, 0.05f * std::fabs(phase), 38.0f * phase, -38.0f * phase);
    });
    // A fixed pose that ignores the time: the thief leans forward with the legs spread for as long
    // as the animation lasts.
    data->AddAnimation("jump", 0.3f, nullptr,
                       [](SceneObject* go, float) { Pose(go, -4.0f, 0.08f, 50.0f, -20.0f); });
    data->AddAnimation("fly", 0.5f, nullptr, [](SceneObject* go, float t) {
        // Flutters around a stretched pose: the lean moves between -14 and -6 degrees, the back
        // leg between 50 and 70, the front leg between -55 and -35.
        const float phase = std::sin(t / 0.5f * 2.0f * kPi);
        Pose(go, -10.0f + 4.0f * phase, 0.08f, 60.0f + 10.0f * phase, -45.0f - 10.0f * phase);
    });
    data->AddAnimation("die", 0.6f, nullptr, [](SceneObject* go, float t) {
        // The fall is held at its end by the limit of 1. At t = 0.3, `k` is 0.5 and the rig is at
        // 45 degrees, 0.15 down; from 0.6 on it stays flat at 90 degrees, 0.3 down.
        const float k = std::fmin(t / 0.6f, 1.0f);
        Pose(go, 90.0f * k, -0.3f * k, 20.0f, -20.0f);
    });
    return data;
}

// Starts from a silent effect: not played when enabled, not looping, with a rate of zero. It emits
// nothing until the caller adds a rate or a burst. World space leaves the particles where they
// were born instead of dragging them along with the thief.
ParticleSystem* Particles(const std::string& name, Transform* parent, Vector3 position, float angle,
                          Color color) {
    SceneObject* go = SceneObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(Vector3(0, 0, angle));
    auto* particles = go->AddComponent<ParticleSystem>();
    particles->sortingOrder = 30;
    particles->main.startColor = color;
    particles->main.playWhenEnabled = false;
    particles->main.loop = false;
    particles->main.duration = 0.5f;
    particles->main.simulationSpace = ParticleSpace::World;
    particles->emission.rateOverTime = 0.0f;
    return particles;
}

}  // namespace

// Adds the physics body first, then the rig and the effects, and last the components that are
// handed references to them. The returned player hangs on the same object as everything else.
NLPlayer* BuildThief(const Vector3& position) {
    SceneObject* go = SceneObject::Create("Player");
    go->tag = "Player";
    go->transform()->SetPosition(position);
    auto* body = go->AddComponent<Body2D>();
    // The manager turns the body dynamic on its first frame.
    body->SetBodyType(BodyType2D::Kinematic);
    // The jump heights must reach a column nine units up: a lighter pull than the world's.
    body->SetGravityScale(1.6f);
    // The columns slide under a thief that stays put; the lean is set by code, never by contacts.
    body->SetConstraints(BodyLocks2D::FreezePositionX | BodyLocks2D::FreezeRotation);
    go->AddComponent<CircleCollider2D>(kRadius);
    BuildRig(go->transform());

    // The one effect that starts by itself and loops. It sits at the feet, slightly behind; 14
    // particles a second living 0.35 seconds keep about five in view.
    ParticleSystem* dust = Particles("RunningDust", go->transform(), Vector3(-0.3f, -kRadius, 0), 80.0f,
                                     Color(0.75f, 0.75f, 0.85f, 0.55f));
    dust->main.loop = true;
    dust->main.playWhenEnabled = true;
    dust->main.startLifetime = 0.35f;
    dust->main.startSpeed = 2.5f;
    dust->main.startSize = 0.14f;
    dust->emission.rateOverTime = 14.0f;

    // A single puff at the feet: with no loop and a rate of zero, the burst is its only source, so
    // it shows only when something plays it. `NLPlayer` receives it as `hitEffect`.
    ParticleSystem* hit = Particles("HitEffect", go->transform(), Vector3(0, -kRadius, 0), 0.0f,
                                    Color(0.85f, 0.85f, 0.9f, 0.8f));
    hit->main.startLifetime = 0.3f;
    hit->main.startSpeed = 3.0f;
    hit->main.startSize = 0.16f;
    hit->main.gravityModifier = 0.6f;
    hit->shape.angle = 75.0f;
    hit->emission.bursts = {ParticleBurst{0.0f, 10, 1, 0.01f}};

    // Also a burst, but turned by 180 degrees, so it sprays the opposite way to the hit puff. It
    // starts nearer the middle of the body.
    ParticleSystem* fly = Particles("FlyEffect", go->transform(), Vector3(0, -0.3f, 0), 180.0f,
                                    Color(1.0f, 0.86f, 0.35f, 0.9f));
    fly->main.startLifetime = 0.45f;
    fly->main.startSpeed = 3.5f;
    fly->main.startSize = 0.18f;
    fly->shape.angle = 40.0f;
    fly->emission.bursts = {ParticleBurst{0.0f, 14, 1, 0.01f}};

    // Loops in local space, so the sparkles stay with the body wherever it ends up. Ten a second
    // living 0.7 seconds keep about seven in view.
    ParticleSystem* death =
        Particles("DeathEffect", go->transform(), Vector3(0, 0.4f, 0), 0.0f, Color(1.0f, 0.95f, 0.55f, 1.0f));
    death->main.loop = true;
    death->main.duration = 1.0f;
    death->main.startLifetime = 0.7f;
    death->main.startSpeed = 2.0f;
    death->main.startSize = 0.2f;
    death->main.simulationSpace = ParticleSpace::Local;
    death->shape.angle = 60.0f;
    death->emission.rateOverTime = 10.0f;

    go->AddComponent<Skeleton>(ThiefSkeleton());
    auto* animation = go->AddComponent<NLPlayerAnimation>();
    // These strings must equal the names registered in `ThiefSkeleton`; they are the only link
    // between the two.
    animation->idle = "idle";
    animation->run = "run";
    animation->die = "die";
    animation->jump = "jump";
    animation->fly = "fly";

    auto* player = go->AddComponent<NLPlayer>();
    // The height of a jump depends on this together with the gravity scale of 1.6 set above, so
    // retune them as a pair.
    player->JumpForce = 14.0f;
    player->hitEffect = hit;
    player->flyEffect = fly;

    auto* effects = go->AddComponent<PlayerEffects>();
    // The death sparkle goes into the field named `jumpingEffect`; `PlayerEffects` plays it on
    // death, not on a jump.
    effects->jumpingEffect = death;
    effects->runningEffectRenderer = dust;
    effects->player = player;
    return player;
}

}  // namespace Nightpilfer
