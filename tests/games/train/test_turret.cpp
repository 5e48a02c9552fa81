// The turret's firing rhythm, the bullet's push, life and sparks, and timed destruction.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/SphereCollider.h"
#include "games/train/BulletTurret.h"
#include "games/train/DestroyingObjects.h"
#include "games/train/ManagerTurret.h"
#include "tests/games/train/TrainTestSupport.h"

using namespace engine;
using Rumbleton::BulletTurret;
using Rumbleton::ManagerTurret;

namespace {

Template Spark() {
    return Template::Define("Spark", [] {
        SceneObject* spark = SceneObject::Create("Spark");
        spark->AddComponent<Rumbleton::DestroyingObjects>()->waitingTime = 2.0f;
        return spark;
    });
}

// With a mass of 1 and no gravity, the speed after the push is simply force times step. At 140
// units per second a 0.02 s step covers 2.8 units, many times the size of the sphere, hence
// continuous collision.
Template BulletTemplate() {
    return Template::Define("Bullet", [] {
        SceneObject* bullet = SceneObject::Create("Bullet");
        bullet->AddComponent<SphereCollider>(0.1f);
        auto* body = bullet->AddComponent<Body3D>();
        body->SetMass(1.0f);
        body->SetUseGravity(false);
        body->SetContinuous(true);
        bullet->AddComponent<BulletTurret>()->EffectDestroy = Spark();
        return bullet;
    });
}

// Wires the turret by hand. The spark container is assigned to no field and is looked up by name,
// so its spelling must stay exactly as it is.
void BuildTurret() {
    auto* turret = SceneObject::Create("Turret")->AddComponent<ManagerTurret>();
    turret->Bullet = BulletTemplate();
    turret->Effectpuzzle = Template::Define("Muzzle", [] {
        SceneObject* puff = SceneObject::Create("Muzzle");
        puff->AddComponent<Rumbleton::DestroyingObjects>()->waitingTime = 0.05f;
        return puff;
    });
    turret->ContainerBullet = SceneObject::Create("ContainerBullet")->transform();
    turret->PositionBullet = SceneObject::Create("PositionBullet")->transform();
    turret->PositionBullet->SetPosition(Vector3(0, 100, 0));
    turret->PositionEffect = SceneObject::Create("PositionEffect")->transform();
    turret->FlashFire = SceneObject::Create("FlashFire");
    // Starts off, so that the first press of L turns it on and the second turns it off.
    turret->FlashFire->SetActive(false);
    SceneObject::Create("ContainerSpaweners");
}

// Matches by prefix, so an instance whose name carries a suffix still counts, while
// "ContainerBullet" does not count as a "Bullet". Empty entries and objects already marked for
// destruction are skipped.
int Count(const char* name) {
    int n = 0;
    for (const auto& object : World::Objects()) {
        if (object && object->name.starts_with(name) && !object->IsDestroyRequested()) ++n;
    }
    return n;
}

class TurretTest : public ::testing::Test {
  protected:
    TurretTest() : app(train_test::Fixture(BuildTurret)) {
        app.Frames(2);
        turret = FindFirst<ManagerTurret>();
    }
    // Takes two frames, one with the key down and one with it up, which matters wherever a test
    // counts frames.
    void Press(KeyCode key) {
        app.Key(key, true);
        app.Frames(1);
        app.Key(key, false);
        app.Frames(1);
    }
    testing_support::TestApp app;
    ManagerTurret* turret = nullptr;
};

}  // namespace

TEST_F(TurretTest, OFiresABulletEveryFifthOfASecondAfterMuzzleParticles) {
    // Frames counted from the one in which O went down.
    app.Key(KeyCode::O, true);
    // This frame sees the key go down and lies outside the loop, so frame 1 below is the first one
    // after it. At 60 frames a second, 0.19 s is 11.4 frames and 0.2 s is 12, so both land on
    // frame 12.
    app.Frames(1);
    app.Key(KeyCode::O, false);
    int muzzleAt = 0;
    int firstBulletAt = 0;
    // Bullets live 0.8 s, so the container need not hold all five at once. The set gathers each
    // one seen, expected about every 12 frames: 12, 24, 36, 48 and 60. The pointers are only
    // compared, never followed, since their objects may be gone.
    std::set<Object*> fired;
    for (int frame = 1; frame <= 60; ++frame) {
        app.Frames(1);
        for (int i = 0; i < turret->ContainerBullet->childCount(); ++i) {
            fired.insert(turret->ContainerBullet->GetChild(i)->sceneObject());
        }
        // A muzzle puff lasts 0.05 s, about three frames, so it has to be looked for on every
        // frame.
        if (muzzleAt == 0 && Count("Muzzle") > 0) muzzleAt = frame;
        if (firstBulletAt == 0 && Count("Bullet") > 0) firstBulletAt = frame;
    }
    EXPECT_EQ(muzzleAt, 12) << "0.19 s is the twelfth frame";
    EXPECT_EQ(firstBulletAt, 12) << "0.2 s";
    EXPECT_EQ(fired.size(), 5u) << "five bullets by 1.0 s";
    EXPECT_FALSE(app.log().Contains("ManagerTurret: no bullet or muzzle; nothing fired"));

    Press(KeyCode::O);
    const int before = Count("Bullet");
    // One second outlasts a bullet's life, so those in flight at the count expire; continued
    // firing would have replaced them.
    app.Seconds(1.0f);
    EXPECT_LT(Count("Bullet"), before) << "stopped";

    Press(KeyCode::O);
    // The second press goes down seven frames after the first, about 0.12 s, which is before the
    // first shot is due.
    app.Frames(5);
    Press(KeyCode::O);
    app.Seconds(1.0f);
    EXPECT_EQ(Count("Bullet"), 0) << "O twice within 0.2 s fires nothing";

    Press(KeyCode::L);
    EXPECT_TRUE(turret->FlashFire->activeSelf());
    Press(KeyCode::L);
    EXPECT_FALSE(turret->FlashFire->activeSelf());
}

TEST_F(TurretTest, ABulletIsPushedOnceLivesForPointEightSecondsAndSparksAtEveryHit) {
    SceneObject* bullet = Instantiate(BulletTemplate(), Vector3(0, 50, 0), Quaternion::identity);
    app.Frames(2);
    auto* body = bullet->GetComponent<Body3D>();
    // 7000 N on 1 kg for one 0.02 s step.
    EXPECT_NEAR(body->velocity().z, 140.0f, 0.5f);
    // Five frames span about four physics steps, so a push repeated on each step would show as
    // several times 140.
    app.Frames(5);
    EXPECT_NEAR(body->velocity().z, 140.0f, 0.5f) << "one push only";

    // The handler is called directly with an empty collision, so no real contact is needed. Two
    // calls must leave two sparks under the container.
    Collision hit;
    bullet->GetComponent<BulletTurret>()->OnContactBegin(hit);
    bullet->GetComponent<BulletTurret>()->OnContactBegin(hit);
    EXPECT_EQ(SceneObject::Find("ContainerSpaweners")->transform()->childCount(), 2);
    EXPECT_FALSE(bullet->IsDestroyRequested()) << "a hit does not stop the bullet";

    // The bullet is about to be destroyed, so it is watched through a Ref, which turns false then,
    // and the raw pointer is not used again.
    Ref<SceneObject> alive(bullet);
    app.Frames(38);
    EXPECT_TRUE(alive) << "alive at 0.78 s";
    app.Frames(10);
    EXPECT_FALSE(alive) << "gone after 0.8 s";

    Time::SetTimeScale(0.0f);
    Ref<SceneObject> frozen(Instantiate(BulletTemplate(), Vector3(0, 50, 0), Quaternion::identity));
    // Two seconds is well past the 0.8 s life, so survival here can only come from the stopped
    // clock.
    app.Seconds(2.0f);
    EXPECT_TRUE(frozen) << "it does not age while time stands still";
    // Normal time must return before the last check, because the sparks age on the same clock. The
    // 2.1 s that follow exceed their 2 s wait on their own.
    Time::SetTimeScale(1.0f);

    // Sparks go when their time is up.
    app.Seconds(2.1f);
    EXPECT_EQ(Count("Spark"), 0);
}

TEST_F(TurretTest, WithoutTheSparkContainerSparksGoToTheRoot) {
    // Removed before the bullet exists, so the bullet cannot find the container at any point in
    // its life.
    World::DestroyImmediate(SceneObject::Find("ContainerSpaweners"));
    SceneObject* bullet = Instantiate(BulletTemplate(), Vector3(0, 50, 0), Quaternion::identity);
    app.Frames(1);
    Collision hit;
    bullet->GetComponent<BulletTurret>()->OnContactBegin(hit);
    bullet->GetComponent<BulletTurret>()->OnContactBegin(hit);
    EXPECT_EQ(Count("Spark"), 2);
    // Two hits make two sparks but only one message, so a notice logged on each hit would fail
    // here.
    EXPECT_EQ(app.log().Count("BulletTurret: no \"ContainerSpaweners\"; sparks go to the scene root"), 1);
}
