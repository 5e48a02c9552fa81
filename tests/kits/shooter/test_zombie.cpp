// Zombies on the range: standing still or wandering, the alarm among the zombies of a layer, the
// attack's blow, the roar of a chase, the wander point off the mesh, and death into a ragdoll.
#include <set>

#include "engine/anim/Animator.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "kits/shooter/ai/AIControl.h"
#include "kits/shooter/ai/PlayerHitTarget.h"
#include "tests/kits/shooter/FightTest.h"

using namespace engine;
using MossgateFPS::ZombieNPC;

namespace {

class Zombies : public kit_test::FightTest {
  public:
    // With the friends gone, the player is the one the zombies have to deal with.
    Zombies() { SendFriendsAway(); }
    static NavAgent* Legs(ZombieNPC* z) { return z->agent.get(); }
};

// The first spot is 20 m from the zombie and it stays put; the second is about 58 m away, and
// within two seconds it has a path.
TEST_F(Zombies, APassiveZombieStandsWhileThePlayerIsNearAndWandersWhenHeIsFar) {
    PlaceAt(-10, -5);
    ZombieNPC* z = NewZombie("Calm", {-10, 0, -25}, false);
    app.Seconds(1);
    EXPECT_FALSE(Legs(z)->hasPath());
    EXPECT_LT(Vector3::Distance(z->transform()->position(), {-10, 0, -25}), 0.2f);
    PlaceAt(10, 30);
    EXPECT_TRUE(app.Until([&] { return Legs(z)->hasPath(); }, 2));
}

// A stands 40 m from B and 60 m from C, so its alarm reaches B alone. D is only 4 m from A but on
// another layer, and stays calm throughout.
TEST_F(Zombies, AHitAlarmsTheZombiesOfItsLayerWithinFiftyMetresOnly) {
    PlaceAt(30, -30);
    ZombieNPC* a = NewZombie("A", {-10, 0, -25}, true);
    ZombieNPC* b = NewZombie("B", {-10, 0, 15}, true);
    ZombieNPC* c = NewZombie("C", {-10, 0, 35}, true);
    ZombieNPC* d = NewZombie("D", {-14, 0, -25}, true, 0);
    app.Seconds(0.6f);
    a->ApplyHit(10);
    EXPECT_TRUE(a->isWorried);
    EXPECT_EQ(a->health, 90);
    EXPECT_TRUE(b->isWorried);
    EXPECT_FALSE(c->isWorried);
    EXPECT_FALSE(d->isWorried);
    // Alarmed, B chases from 60 m away and passes the alarm on to C, 20 m from it.
    app.Frames(2);
    EXPECT_TRUE(c->isWorried);
    EXPECT_FALSE(d->isWorried);
    EXPECT_TRUE(Legs(b)->hasPath());
    // The destination is compared with the player's position, since having a path could also mean
    // wandering.
    EXPECT_LT(Vector3::Distance(Legs(b)->destination(), Player()->position()), 2);
}

TEST_F(Zombies, ABlowHurtsOneToNineAtTwoMetresNothingAtFourAndOneWithMaxDamageOne) {
    PlaceAt(-10, -5, 180);
    ZombieNPC* z = NewZombie("Biter", {-10, 0, -7}, false);
    // 500 blows of at most 9 take no more than 4500, so the player survives the whole loop.
    stats->health = 100000;
    std::set<int> dealt;
    for (int i = 0; i < 500; ++i) {
        const int before = stats->health;
        // The blow is called directly, without the attack animation that would lead up to it.
        z->FightHit();
        dealt.insert(before - stats->health);
    }
    // The set keeps each distinct loss, so this shows both that all nine values occur and that 0
    // and 10 do not.
    EXPECT_EQ(dealt, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // With a maximum of 1 the roll has no room left, yet a blow still costs 1 and not 0.
    z->maxDamage = 1;
    int before = stats->health;
    z->FightHit();
    EXPECT_EQ(before - stats->health, 1);
    // Moved through the agent, from 2 m to 4 m from the player, which is out of reach.
    Legs(z)->Warp({-10, 0, -9});
    app.Frames(1);
    before = stats->health;
    z->FightHit();
    EXPECT_EQ(stats->health, before);
}

TEST_F(Zombies, AChaseBeginsWithOneRoarAndEndsInBlowsThatKickTheCamera) {
    PlaceAt(-10, -5, 180);
    ZombieNPC* z = NewZombie("Runner", {-10, 0, -25}, true);
    // notRoared is already false for a zombie made alarmed, and stays false during the chase, so
    // the roar is not repeated.
    EXPECT_FALSE(z->notRoared);
    app.Seconds(0.5f);
    EXPECT_FALSE(z->notRoared);
    auto* camera = Camera::main()->sceneObject()->GetComponent<Animator>();
    bool kicked = false;
    ASSERT_TRUE(app.Until(
        [&] {
            // The kick is a passing state, so it is remembered at every poll and not just looked
            // up at the end.
            kicked = kicked || camera->GetCurrentAnimatorStateInfo(0).IsName("CameraKick");
            return stats->health < 100;
        },
        20));
    EXPECT_TRUE(kicked || camera->GetCurrentAnimatorStateInfo(0).IsName("CameraKick"));
    EXPECT_LT(Vector3::Distance(z->transform()->position(), Player()->position()), z->attackDistance + 0.5f);
    // The player gets away: the roar is armed again.
    PlaceAt(10, 35);
    app.Frames(2);
    EXPECT_TRUE(z->notRoared);
}

TEST_F(Zombies, AWanderPointWithNoMeshAroundIsTheWorldOrigin) {
    PlaceAt(10, 35);
    ZombieNPC* z = NewZombie("Lost", {-10, 0, -25}, false);
    EXPECT_EQ(z->RandomNavSphere({500, 0, 500}, 10, 1), Vector3::zero);
    // The origin is about 27 m from this spot and the radius is 10, so a point found here cannot
    // be mistaken for the zero that means none was found.
    EXPECT_NE(z->RandomNavSphere({-10, 0, -25}, 10, 1), Vector3::zero);
}

TEST_F(Zombies, KilledItFallsAsARagdollAndItsDriverAgentAndAnimatorStop) {
    PlaceAt(10, 35);
    ZombieNPC* z = NewZombie("Goner", {-10, 0, -25}, true);
    // Root and torso are fetched before the kill, because the zombie component is gone a frame
    // later and z must not be used after that.
    SceneObject* root = z->sceneObject();
    Transform* torso = root->transform()->Find("Model/Torso");
    const float standing = torso->position().y;
    z->ApplyHit(100);
    app.Frames(1);
    EXPECT_EQ(root->GetComponent<ZombieNPC>(), nullptr);
    EXPECT_FALSE(root->GetComponent<CapsuleCollider>()->enabled());
    EXPECT_FALSE(root->GetComponent<MossgateFPS::AIControl>()->enabled());
    EXPECT_FALSE(root->GetComponent<NavAgent>()->enabled());
    EXPECT_FALSE(root->GetComponent<Animator>()->enabled());
    // The hit zones become the ragdoll: their colliders stay on and their bodies are handed to
    // physics, while the capsule on the root is switched off. Inactive children are searched too.
    for (auto* zone : root->GetComponentsInChildren<MossgateFPS::PlayerHitTarget>(true)) {
        EXPECT_TRUE(zone->sceneObject()->GetComponent<Collider>()->enabled());
        EXPECT_FALSE(zone->sceneObject()->GetComponent<Body3D>()->isKinematic());
    }
    app.Seconds(2);
    // A drop of more than 0.4 m from the standing height shows that the body really fell.
    EXPECT_LT(torso->position().y, standing - 0.4f);
}

}  // namespace
