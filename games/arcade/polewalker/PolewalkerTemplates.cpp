/*
 * Defines how the pillar, hero, stick and diamond are put together, one template each. Their
 * heights are laid out around the top of a settled pillar at -2.05, so the objects line up without
 * measuring one another. The pillar's sprite is one unit wide and the stick's one unit long, which
 * makes the scale on that axis the real width or length in world units. The hero is the only one
 * built from a rig of separate parts, with a collider on its root and a particle burst beside the
 * rig.
 */
#include "games/arcade/polewalker/PolewalkerTemplates.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Render.h"
#include "games/arcade/polewalker/Diamond.h"
#include "games/arcade/polewalker/DistancedDestructor.h"
#include "games/arcade/polewalker/FlatformAnimation.h"
#include "games/arcade/polewalker/PWPlayerAnimation.h"
#include "games/arcade/polewalker/PWPlayerEfffects.h"
#include "games/arcade/polewalker/PolewalkerArt.h"

using namespace engine;

namespace Polewalker::Templates {

namespace {

// The gaps between these bases leave room for layered parts: the pillar's cap uses 1, the hero's
// parts use 20 to 24 and its death burst uses 25.
constexpr int kPillarOrder = 0;
constexpr int kDiamondOrder = 5;
constexpr int kStickOrder = 10;
constexpr int kHeroOrder = 20;
// Centre height of the hero: -2.05 + 0.05 + 0.32 = -1.68, which leaves the underside of its
// collider at -2.0, just above the pillar top.
const float kHeroY = kPillarTop + kHeroClearance + kHeroHeight * 0.5f;

SpriteRenderer* AddPart(const char* name, Transform* parent, std::shared_ptr<Sprite> sprite, Color color,
                        Vector3 at, int order) {
    SceneObject* part = SceneObject::Create(name, parent);
    part->transform()->SetLocalPosition(at);
    auto* renderer = part->AddComponent<SpriteRenderer>(std::move(sprite), color);
    renderer->sortingOrder = order;
    return renderer;
}

ParticleSystem* AddDeathBurst(Transform* parent) {
    SceneObject* burst = SceneObject::Create("DieEffect", parent);
    auto* particles = burst->AddComponent<ParticleSystem>();
    particles->main.duration = 0.6f;
    particles->main.loop = false;
    // Together with the loop switched off, this keeps the burst silent until something plays it
    // explicitly.
    particles->main.playWhenEnabled = false;
    particles->main.startLifetime = 0.7f;
    particles->main.startSpeed = 3.0f;
    particles->main.startSize = 0.09f;
    particles->main.startColor = Art::kHeadband;
    particles->main.gravityModifier = 0.6f;
    // Particles in world space stay where they were thrown out instead of being dragged along if
    // the hero keeps moving.
    particles->main.simulationSpace = ParticleSpace::World;
    // With no steady rate, the burst list below is the sole source of particles.
    particles->emission.rateOverTime = 0.0f;
    particles->emission.bursts = {ParticleBurst{0.0f, 26, 1, 0.01f}};
    particles->shape.angle = 80.0f;
    particles->sortingOrder = kHeroOrder + 5;
    return particles;
}

}  // namespace

Template Pillar() {
    return Template::Define("Pillar", [] {
        SceneObject* pillar = SceneObject::Create("Pillar");
        pillar->tag = "Platform";
        // It rises from below the screen to its place.
        pillar->transform()->SetPosition(Vector3(0.0f, -6.05f - 3.0f, 0.0f));
        // The sprite, cap and collider are all one unit wide, so the x scale alone sets the
        // pillar's width.
        pillar->transform()->SetLocalScale(Vector3(kFirstPillarWidth, 1.0f, 1.0f));
        auto* renderer =
            pillar->AddComponent<SpriteRenderer>(Sprite::Box(Vector2(1.0f, kPillarHeight)), Art::kPillar);
        renderer->sortingOrder = kPillarOrder;
        // A lighter rim on top, stretched with the pillar's width like the pillar itself.
        AddPart("Cap", pillar->transform(), Sprite::Box(Vector2(1.0f, 0.08f)), Art::kPillarCap,
                Vector3(0.0f, kPillarHeight * 0.5f - 0.04f, 0.0f), kPillarOrder + 1);
        pillar->AddComponent<BoxCollider2D>(Vector2(1.0f, kPillarHeight));
        // Centre height of the settled pillar: half of the 8 unit height above -6.05 gives the top
        // at -2.05, equal to kPillarTop. The start height above and this target are plain numbers,
        // so they must be changed along with kPillarTop or kPillarHeight.
        pillar->AddComponent<FlatformAnimation>()->locationTowards = -6.05f;
        pillar->AddComponent<DistancedDestructor>();
        return pillar;
    });
}

Template Hero() {
    return Template::Define("Hero", [] {
        SceneObject* hero = SceneObject::Create("Hero");
        hero->tag = "Player";
        hero->transform()->SetPosition(Vector3(0.0f, kHeroY, 0.0f));
        auto* body = hero->AddComponent<Body2D>();
        // Without gravity the hero keeps its small clearance above the pillars instead of sinking
        // onto them; any fall has to be caused by other code.
        body->SetGravityScale(0.0f);
        body->SetFreezeRotation(true);
        hero->AddComponent<BoxCollider2D>(Vector2(0.36f, kHeroHeight));

        SceneObject* rig = SceneObject::Create("Rig", hero->transform());
        Transform* parts = rig->transform();
        // The legs reach down to -0.24 - 0.08 = -0.32, exactly half of kHeroHeight, so the drawn
        // feet end where the collider ends.
        AddPart("LegL", parts, Sprite::Box(Vector2(0.08f, 0.16f)), Art::kHeroBody, Vector3(-0.07f, -0.24f, 0),
                kHeroOrder);
        AddPart("LegR", parts, Sprite::Box(Vector2(0.08f, 0.16f)), Art::kHeroBody, Vector3(0.07f, -0.24f, 0),
                kHeroOrder);
        AddPart("Body", parts, Sprite::RoundedBox(Vector2(0.34f, 0.36f), 0.08f), Art::kHeroBody,
                Vector3(0, -0.02f, 0), kHeroOrder + 1);
        AddPart("Head", parts, Sprite::Circle(Vector2(0.3f, 0.3f)), Art::kHeroBody, Vector3(0, 0.2f, 0),
                kHeroOrder + 2);
        AddPart("Headband", parts, Sprite::Box(Vector2(0.3f, 0.06f)), Art::kHeadband, Vector3(0, 0.23f, 0),
                kHeroOrder + 3);
        AddPart("Tail", parts, Sprite::Box(Vector2(0.1f, 0.04f)), Art::kHeadband, Vector3(-0.18f, 0.25f, 0),
                kHeroOrder + 3);
        AddPart("Eye", parts, Sprite::Circle(Vector2(0.06f, 0.06f)), Color::white, Vector3(0.07f, 0.17f, 0),
                kHeroOrder + 4);

        auto* skeleton = hero->AddComponent<Skeleton>(Art::HeroSkeleton());
        // These names, and the three given to the switcher below, must match animation names in
        // Art::HeroSkeleton.
        skeleton->startingAnimation = "idle";
        skeleton->startingLoop = true;
        auto* animation = hero->AddComponent<PWPlayerAnimation>();
        animation->idle = "idle";
        animation->run = "run";
        animation->die = "die";
        auto* effects = hero->AddComponent<PWPlayerEfffects>();
        effects->dieEffect = AddDeathBurst(hero->transform());
        return hero;
    });
}

Template Stick() {
    return Template::Define("Stick", [] {
        SceneObject* stick = SceneObject::Create("Stick");
        stick->transform()->SetPosition(Vector3(0.0f, kPillarTop, 0.0f));
        // The y scale is the stick's length, because the sprite below is one unit tall.
        stick->transform()->SetLocalScale(Vector3(1.0f, kStickStartLength, 1.0f));
        // The pivot at the bottom centre keeps the foot on the pillar top while the stick grows,
        // and makes it turn about that foot when it is laid down.
        auto* renderer = stick->AddComponent<SpriteRenderer>(
            Sprite::Box(Vector2(0.07f, 1.0f), Vector2(0.5f, 0.0f)), Art::kStick);
        renderer->sortingOrder = kStickOrder;
        stick->AddComponent<DistancedDestructor>();
        return stick;
    });
}

Template Diamond() {
    return Template::Define("Diamond", [] {
        SceneObject* diamond = SceneObject::Create("Diamond");
        // At the hero's own centre height, a hero walking along the pillars passes through it. The
        // lowest tip of the outline, at -1.88, still clears the pillar top by 0.17.
        diamond->transform()->SetPosition(Vector3(0.0f, kHeroY, 0.0f));
        const std::vector<Vector2> outline{
            {0.0f, -0.2f}, {0.15f, 0.02f}, {0.08f, 0.12f}, {-0.08f, 0.12f}, {-0.15f, 0.02f}};
        auto* renderer = diamond->AddComponent<SpriteRenderer>(Sprite::Polygon(outline), Art::kDiamond);
        renderer->sortingOrder = kDiamondOrder;
        auto* trigger = diamond->AddComponent<CircleCollider2D>(0.15f);
        // A trigger reports the overlap without pushing the hero back or stopping its walk.
        trigger->SetIsTrigger(true);
        // The qualified name is needed because plain Diamond means the enclosing template function
        // here.
        diamond->AddComponent<Polewalker::Diamond>();
        diamond->AddComponent<DistancedDestructor>();
        return diamond;
    });
}

}  // namespace Polewalker::Templates
