// After the trigger: bullets that find thin walls, hits by surface with their effects and holes,
// props that break, grenades and rockets.
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "kits/shooter/ai/NPC.h"
#include "kits/shooter/ai/NPCFigure.h"
#include "kits/shooter/ai/ZombieNPC.h"
#include "kits/shooter/weapons/BalisticProjectile.h"
#include "kits/shooter/weapons/Grenade.h"
#include "kits/shooter/weapons/HitFXManager.h"
#include "kits/shooter/weapons/ObjectHealth.h"
#include "kits/shooter/weapons/Rocket.h"
#include "tests/kits/shooter/ArmedRangeTest.h"

using namespace engine;
using namespace MossgateFPS;

namespace {

// Fires a weapon at things put in front of the player and checks the damage, the effects, the
// holes and the falls, then sets off grenades and rockets built by hand. Rifle gives a weapon that
// shoots where the camera points, Shoot sends one bullet and returns its object from the weapon's
// pool, and the test lets frames run before it looks, because the hit comes in a later step. Walls
// and figures are destroyed between shots so that the next one has a clear line.
class Projectiles : public kit_test::ArmedRangeTest {
  public:
    // Spread from standing and from moving is taken out, so that a single shot is enough to hit a
    // chosen spot.
    Weapon* Rifle() {
        GiveWeapon("Rifle", 30);
        Weapon* rifle = Draw("Rifle");
        rifle->spread = 0;
        rifle->movementSpreadFactor = 0;
        // The view holds still between shots.
        rifle->recoil = Vector2::zero;
        return rifle;
    }
    // One shot straight ahead, the weapon's own frame step held still.
    SceneObject* Shoot(Weapon* weapon) {
        weapon->SetEnabled(false);
        weapon->movementSpreadFactor = 0;
        // A time before the start of the game lifts the wait between shots, so calls can follow
        // each other within a few frames.
        weapon->nextFireTime = -1;
        weapon->Fire();
        weapon->SetEnabled(true);
        // Fire leaves the index on the next bullet, so the one just fired is a step behind. Adding
        // the size first keeps the value from going below zero: in a pool of 10 with the index at
        // 0, (0 + 10 - 1) % 10 = 9. The pool must not be empty.
        const int index = (weapon->projectilesIndex + static_cast<int>(weapon->projectiles.size()) - 1) %
                          static_cast<int>(weapon->projectiles.size());
        return weapon->projectiles[static_cast<std::size_t>(index)];
    }
    HitFXManager* Fx() const { return FindFirst<HitFXManager>(true); }
};

TEST_F(Projectiles, AFastBulletFindsAThinWallOnItsFirstFrameAndGoesBackToThePool) {
    Weapon* rifle = Rifle();
    SceneObject* wall = InFront("Concrete", 3);
    // Made this thin, the wall would be jumped over by a bullet tested at its end points alone;
    // the hit has to be found along the way between two positions.
    wall->transform()->SetLocalScale({1, 1, 0.05f});
    auto* health = wall->AddComponent<ObjectHealth>();
    SceneObject* bullet = Shoot(rifle);
    auto* flight = bullet->GetComponent<BalisticProjectile>();
    ASSERT_TRUE(bullet->activeSelf());
    // The bullet moves by physics steps (one every 0.02 s); its first step carries it 7 m on,
    // through the wall, and that frame finds the wall.
    app.Frames(2);
    EXPECT_FALSE(bullet->activeSelf());
    // The bullet goes back with its time and position cleared, so that its next flight does not
    // start with the age of this one.
    EXPECT_FLOAT_EQ(flight->time, 0);
    EXPECT_EQ(bullet->transform()->position(), Vector3::zero);
    // A prop starts with 100, and one bullet takes its damage off once.
    EXPECT_FLOAT_EQ(health->health, 100.0f - static_cast<float>(rifle->calculatedDamage));
    Destroy(wall);
    app.Frames(1);

    // A miss flies for a second: straight up.
    Camera::main()->transform()->SetRotation(Quaternion::Euler(-89, 0, 0));
    bullet = Shoot(rifle);
    app.Seconds(0.9f);
    // Still flying at 0.9 s and gone at 1.1 s, which brackets the life of one second.
    EXPECT_TRUE(bullet->activeSelf());
    app.Seconds(0.2f);
    EXPECT_FALSE(bullet->activeSelf());
}

TEST_F(Projectiles, EachSurfaceHasItsEffectAndHole) {
    Weapon* rifle = Rifle();
    HitFXManager* fx = Fx();
    struct Case {
        const char* tag;
        ParticleSystem* effect;
        HitFXManager::Pool* holes;
    };
    // Flesh has its own effect but shares the concrete holes, and an untagged surface is treated
    // as concrete in both.
    const Case cases[] = {{"Wood", fx->objWoodHitFX, &fx->woodDecal_pool},
                          {"Metal", fx->objMetalHitFX, &fx->metalDecal_pool},
                          {"Dirt", fx->objDirtHitFX, &fx->dirtDecal_pool},
                          {"Concrete", fx->objConcreteHitFX, &fx->concreteDecal_pool},
                          {"Flesh", fx->objBloodHitFX, &fx->concreteDecal_pool},
                          {"Untagged", fx->objConcreteHitFX, &fx->concreteDecal_pool}};
    for (const Case& c : cases) {
        SceneObject* wall = InFront(c.tag, 3);
        // Three cases share the concrete pool, so each takes the next hole and the index has to be
        // read before the shot. The other pools are hit for the first time here, which makes it
        // hole 0.
        const int before = c.holes == &fx->concreteDecal_pool ? rifle->decalIndex_concrete : 0;
        Shoot(rifle);
        app.Frames(2);
        ASSERT_NE(c.effect, nullptr) << c.tag;
        EXPECT_TRUE(c.effect->isPlaying()) << c.tag;
        EXPECT_LT(Vector3::Distance(c.effect->transform()->position(), wall->transform()->position()), 0.5f);
        SceneObject* hole = (*c.holes)[static_cast<std::size_t>(before)];
        EXPECT_TRUE(hole->activeSelf()) << c.tag;
        // On the wall's near face, lifted off it toward the shooter.
        const float face = wall->transform()->position().z - 0.1f;
        EXPECT_NEAR(hole->transform()->position().z, face - 0.025f, 0.01f) << c.tag;
        Destroy(wall);
        app.Frames(1);
    }
    // A body takes no hole; the pool of three wraps on the fourth hit.
    SceneObject* crate = InFront("Wood", 3);
    // Kinematic, so the crate stays in the line of fire; having a body at all is what keeps the
    // hole away.
    crate->AddComponent<Body3D>()->SetIsKinematic(true);
    const int woodBefore = rifle->decalIndex_wood;
    Shoot(rifle);
    app.Frames(2);
    EXPECT_EQ(rifle->decalIndex_wood, woodBefore);
    Destroy(crate);
    app.Frames(1);
    fx->woodDecal_pool.resize(3);
    rifle->decalIndex_wood = 0;
    SceneObject* plank = InFront("Wood", 3);
    for (int i = 0; i < 4; ++i) {
        Shoot(rifle);
        app.Frames(2);
    }
    // Four hits move the index to 1, 2, 0 and 1. Without the wrap it would be 4, past the end of
    // the pool.
    EXPECT_EQ(rifle->decalIndex_wood, 1);
    Destroy(plank);
}

TEST_F(Projectiles, ATargetFallsWhenHit) {
    Weapon* rifle = Rifle();
    SceneObject* board = InFront("Target", 3);
    auto* body = board->AddComponent<Body3D>();
    body->SetIsKinematic(true);
    const Vector3 start = board->transform()->position();
    // Two frames without a shot show that the board hangs still on its own, so the later fall is
    // due to the hit.
    app.Frames(2);
    EXPECT_EQ(board->transform()->position(), start);
    Shoot(rifle);
    app.Seconds(1);
    // The hit hands the board over to physics, and gravity does the rest.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_LT(board->transform()->position().y, start.y - 0.3f);
    // A target without a body is only marked.
    SceneObject* bare = InFront("Target", 2);
    Shoot(rifle);
    app.Frames(1);
    EXPECT_TRUE(bare->activeSelf());
}

TEST_F(Projectiles, APropBreaksOnlyBelowZero) {
    SceneObject* crate = InFront("Wood", 4);
    auto* health = crate->AddComponent<ObjectHealth>();
    health->instantiateAfterDeath = true;
    health->objToInstantiate =
        Template::Define("Test Debris", [] { return SceneObject::Create("Test Debris"); });
    // Exactly 0 still counts as whole; the prop goes at the first value below, here -0.1.
    health->health = 0;
    app.Frames(2);
    // The reference turns false once the crate is destroyed, where the plain pointer could no
    // longer be looked at.
    Ref<SceneObject> alive(crate);
    EXPECT_TRUE(alive);
    health->health = -0.1f;
    app.Frames(2);
    EXPECT_FALSE(alive);
    // The name ending in "(Clone)" shows that the debris is a copy made from the template.
    EXPECT_NE(SceneObject::Find("Test Debris(Clone)"), nullptr);
}

TEST_F(Projectiles, AGrenadeBlastCutsThePlayersHealthButNotAPropsAndStrikesEachCollider) {
    const Vector3 here = Player()->position();
    SceneObject* prop = SceneObject::Create("Prop");
    prop->transform()->SetPosition(here + Vector3(2, 0, 0));
    prop->AddComponent<BoxCollider>();
    auto* propHealth = prop->AddComponent<ObjectHealth>();
    // Two colliders on one object: struck twice.
    SceneObject* twin = SceneObject::Create("Twin");
    twin->transform()->SetPosition(here + Vector3(-2, 0, 0));
    twin->AddComponent<BoxCollider>();
    twin->AddComponent<SphereCollider>(0.4f);
    auto* twinHealth = twin->AddComponent<ObjectHealth>();

    SceneObject* thrown = SceneObject::Create("Test Grenade");
    // Kept inactive until the fields are set, so that the fuse starts with 0.5 s and not with the
    // default.
    thrown->SetActive(false);
    thrown->transform()->SetPosition(here + Vector3(0, 0, 1.5f));
    auto* grenade = thrown->AddComponent<Grenade>();
    grenade->explosionTimer = 0.5f;
    grenade->damageRadius = 6;
    grenade->damage = 30.9f;
    thrown->SetActive(true);
    EXPECT_EQ(grenade->DamageSender(), Player());
    app.Seconds(0.6f);
    EXPECT_TRUE(app.log().Contains("Coroutine ended"));
    EXPECT_TRUE(app.log().Contains("Explosion"));
    // The player's health is a whole number: 30.9 is cut to 30 before it is taken off, giving 70.
    // Cutting after the subtraction would turn 69.1 into 69.
    EXPECT_EQ(stats->health, 70);
    // The prop is 2.5 m from the blast and still loses the full 30.9, so damage does not fall with
    // distance inside the radius of 6.
    EXPECT_NEAR(propHealth->health, 69.1f, 1e-4f);
    EXPECT_NEAR(twinHealth->health, 100 - 2 * 30.9f, 1e-4f);
    // The blast lowers the health without lighting up the damage screen.
    EXPECT_EQ(stats->damageScreenFX->color.a, 0);
}

TEST_F(Projectiles, ARocketExplodesOnceAtAHitOrAtTheEndOfItsLife) {
    const Vector3 here = Player()->position() + Vector3(0, 0, 3);
    SceneObject* wall = SceneObject::Create("Rocket Wall");
    wall->transform()->SetPosition(here + Vector3(0, 0, 6));
    wall->AddComponent<BoxCollider>(Vector3(4, 4, 0.2f));
    auto launch = [&](Vector3 at, Vector3 forward) {
        SceneObject* object = SceneObject::Create("Test Rocket");
        object->transform()->SetPosition(at);
        object->transform()->SetForward(forward);
        object->AddComponent<Body3D>()->SetUseGravity(false);
        auto* rocket = object->AddComponent<Rocket>();
        rocket->startReactiveForce = 20;
        rocket->damageRadius = 5;
        rocket->damage = 10;
        // Called last, after force, radius and damage are in place, since it starts the flight.
        rocket->BeginMovement();
        return rocket;
    };
    launch(here, Vector3::forward);
    app.Seconds(1.5f);
    // Counted and not merely found, because a rocket that hit the wall and also reached the end of
    // its life would log twice.
    EXPECT_EQ(app.log().Count("Rocket Explosion"), 1);
    Destroy(wall);
    // Unhit, it blows up where it is after five seconds, once, even when its life runs out on a hit frame.
    Rocket* slow = launch(here + Vector3(0, 5, 0), Vector3::up);
    // Launched like the others and then stopped, so it hangs in the open and meets nothing before
    // its time is up.
    slow->startReactiveForce = 0;
    slow->GetComponent<Body3D>()->SetVelocity(Vector3::zero);
    app.Seconds(4.9f);
    // The count of 1 is the first rocket's. At 4.9 s the second is still whole, and 0.2 s later it
    // has passed five seconds.
    EXPECT_EQ(app.log().Count("Rocket Explosion"), 1);
    app.Seconds(0.2f);
    EXPECT_EQ(app.log().Count("Rocket Explosion"), 2);
    Rocket* both = launch(here, Vector3::forward);
    // Two calls in a row stand for a hit and the end of life falling on one frame. The second must
    // do nothing, so the total goes from 2 to 3.
    both->Explosion({}, false);
    both->Explosion({}, false);
    EXPECT_EQ(app.log().Count("Rocket Explosion"), 3);
}

TEST_F(Projectiles, BulletsReachSoldiersThroughTheirHitZonesAndZombiesRollAgain) {
    Weapon* rifle = Rifle();
    const Vector3 here = Player()->position();
    MossgateFPS::SoldierSpawn spawn;
    // The player's position is 0.9 m above the ground, so taking that off puts the soldier's feet
    // on the floor, 5 m ahead. The aiming heights below are measured from there.
    spawn.position = here + Vector3(0, -0.9f, 5);
    spawn.yaw = 180;
    NPC* soldier = MossgateFPS::BuildSoldier(spawn);
    app.Frames(2);
    // The torso, then the head at twice its damage.
    auto aimAt = [&](float height) {
        Camera::main()->transform()->LookAt(spawn.position + Vector3(0, height, 0));
    };
    aimAt(1.2f);
    Shoot(rifle);
    app.Frames(2);
    EXPECT_EQ(soldier->health, 100 - rifle->calculatedDamage);
    const int afterTorso = soldier->health;
    aimAt(1.68f);
    Shoot(rifle);
    app.Frames(2);
    // Taken from the health after the first shot, so the head's doubled damage is checked by
    // itself; together the two shots cost three times the weapon's damage.
    EXPECT_EQ(soldier->health, afterTorso - 2 * rifle->calculatedDamage);
    // The soldier has to be gone before the zombie is built on the same spot, or the next bullet
    // could hit him instead.
    Destroy(soldier->sceneObject());
    app.Frames(1);

    MossgateFPS::ZombieSpawn zombieSpawn;
    zombieSpawn.position = spawn.position;
    ZombieNPC* zombie = MossgateFPS::BuildZombie(zombieSpawn);
    app.Frames(2);
    aimAt(1.2f);
    Shoot(rifle);
    app.Frames(2);
    // The bounds allow a loss of 12 to 17, whatever calculatedDamage says: the zombie draws its
    // own damage for the hit, so a range is tested and not one value.
    EXPECT_LT(zombie->health, 100 - 11);
    EXPECT_GT(zombie->health, 100 - 18);
}

}  // namespace
