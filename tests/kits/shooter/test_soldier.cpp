// Soldiers on the range: bursts and reloads, damage to the player, cover and tactical moves, hit
// zones, friends, patrols, and death into a ragdoll that drops its rifle.
#include <algorithm>
#include <set>

#include "engine/physics3d/RayHit.h"
#include "kits/shooter/ai/Cover.h"
#include "kits/shooter/ai/PlayerHitTarget.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/LootBox.h"
#include "tests/kits/shooter/FightTest.h"

using namespace engine;
using MossgateFPS::Cover;
using MossgateFPS::CoverList;
using MossgateFPS::NPC;
using MossgateFPS::PlayerHitTarget;

namespace {

// These tests put the player and a soldier at fixed coordinates, usually set the soldier's
// detection flag by hand, then run frames and read the soldier's fields and shot times. Distances
// and timings follow from those coordinates and from game time, so moving a start position can
// change which behaviour a test sees. Soldiers changes the friends and the player's god mode
// before each test, while SceneSoldiers, at the end, adds nothing to its base.
class Soldiers : public kit_test::FightTest {
  public:
    // A test that measures damage to the player has to turn isGod off first, and the one about
    // friends has to call BringFriendsBack.
    Soldiers() {
        SendFriendsAway();
        stats->isGod = true;
    }
    // A soldier at (-8, -20) facing north that knows of the player 10 m in front of it.
    NPC* Shooter(bool debug) {
        PlaceAt(-8, -10, 180);
        NPC* npc = Enemy("Shooter", {-8, 0, -20}, 0, debug);
        // Set by hand, so the tests don't depend on the soldier's own sight finding the player.
        npc->vision->playerDetected = true;
        return npc;
    }
};

TEST_F(Soldiers, InDebugItFiresBurstsButTakesNoCoverAndNoTarget) {
    NPC* npc = Shooter(true);
    // Taken before any frame runs, so the last check compares against the untouched destination.
    const Vector3 start = npc->desiredPosition;
    EXPECT_FALSE(ShotTimes(npc, 2).empty());
    EXPECT_EQ(npc->cover.get(), nullptr);
    EXPECT_EQ(npc->curretTarget.get(), nullptr);
    EXPECT_EQ(npc->desiredPosition, start);
}

// Ten bursts of three use up the 30 rounds. The test then follows the ammo through the reload,
// through the stretch of repeated refills after it, and past its end.
TEST_F(Soldiers, TenBurstsOfThreeThenAReloadWhoseRefillsKeepTheMagazineFullForThreeSeconds) {
    NPC* npc = Shooter(true);
    // Random choice is off because the gaps below are compared with a burst of three and with a
    // fixed fireRate.
    npc->useRandomRateAndMode = false;
    npc->fireMode = 3;
    const std::vector<float> shots = ShotTimes(npc, 6);
    ASSERT_EQ(shots.size(), 30u);
    EXPECT_NEAR(shots[1] - shots[0], 0.1f, 0.02f);
    EXPECT_NEAR(shots[2] - shots[1], 0.1f, 0.02f);
    // Bursts start one fireRate apart. The two gaps of 0.1 s inside a burst use up 0.2 s of that,
    // and the rest passes between its last shot and the next first one.
    EXPECT_NEAR(shots[3] - shots[2], npc->fireRate - 0.2f, 0.03f);
    EXPECT_EQ(npc->ammo, 0);
    EXPECT_TRUE(npc->isReloading);
    ASSERT_TRUE(app.Until([&] { return npc->ammo == 30; }, 3.5f));
    // One refill was scheduled on every frame of the reload: for 3 s more, every burst is refilled.
    float lowest = 30;
    // Ends at 2.8 s, a little inside the 3 s of refills, so that the loop doesn't catch the first
    // burst that stays unfilled.
    const float end = Time::time() + 2.8f;
    while (Time::time() < end) {
        app.Frames(1);
        lowest = std::min(lowest, npc->ammo);
    }
    // One burst takes the magazine from 30 to 27, so a lower value would mean that a refill was
    // missed.
    EXPECT_GE(lowest, 27);
    app.Seconds(2.5f);
    // By now 5.3 s have passed since the magazine was full and the refills are over, so more than
    // one burst is missing.
    EXPECT_LT(npc->ammo, 27);
}

TEST_F(Soldiers, AShotOnThePlayerDealsFiveToNineOfTenDamage) {
    NPC* npc = Shooter(true);
    stats->isGod = false;
    // A thousand hits of at most 9 cost 9000, so the player can't die midway, after which damage
    // would no longer count.
    stats->health = 100000;
    RayHit hit;
    hit.collider = CameraCollider();
    ASSERT_NE(hit.collider, nullptr);
    std::set<int> dealt;
    for (int i = 0; i < 1000; ++i) {
        const int before = stats->health;
        // Calls the hit directly, with no aiming or firing rhythm in between, so each pass is one
        // damage roll.
        npc->ApplyHit(hit);
        dealt.insert(before - stats->health);
    }
    // Equality of the sets asks for two things: no value outside 5 to 9, and each of the five seen
    // at least once.
    EXPECT_EQ(dealt, (std::set<int>{5, 6, 7, 8, 9}));
}

// The same spot is used twice with the player at two distances: from z -54.5 to -66.5 is 12 m,
// from -57.5 it is 9 m. The first soldier is destroyed before the second arrives.
TEST_F(Soldiers, ATargetAtTwelveMetresSendsItToCoverAndAtNineToATacticalMove) {
    // Inside the compound, facing its north gate; the player outside it.
    PlaceAt(-20, -54.5f, 180);
    NPC* npc = Enemy("Guard", {-20, 0, -66.5f}, 0, false);
    npc->vision->playerDetected = true;
    ASSERT_TRUE(app.Until([&] { return npc->cover != nullptr; }, 2));
    EXPECT_TRUE(npc->cover->occupied);
    EXPECT_EQ(npc->curretTarget.get(), CameraCollider()->transform());
    // Fetched while the soldier exists, since the cover is checked again after the soldier is
    // gone.
    Cover* held = npc->cover.get();
    EXPECT_GT(Vector3::Distance(held->transform()->position(), Player()->position()), 5);

    // Destroyed, it lets the cover go and leaves the registry.
    Destroy(npc->sceneObject());
    app.Frames(1);
    EXPECT_FALSE(held->occupied);
    // A Ref to a destroyed soldier compares equal to null, so a count of 0 shows that its entry
    // was removed and not left behind empty.
    EXPECT_EQ(std::count_if(CoverList::sceneActiveNPC.begin(), CoverList::sceneActiveNPC.end(),
                            [](const Ref<NPC>& n) { return n == nullptr; }),
              0);

    PlaceAt(-20, -57.5f, 180);
    NPC* near = Enemy("Guard Near", {-20, 0, -66.5f}, 0, false);
    near->vision->playerDetected = true;
    const Vector3 start = near->desiredPosition;
    ASSERT_TRUE(app.Until([&] { return near->curretTarget != nullptr; }, 2));
    app.Frames(2);
    EXPECT_EQ(near->cover.get(), nullptr);
    // The destination has changed although no cover was taken, which tells the tactical move from
    // the run to cover.
    EXPECT_NE(near->desiredPosition, start);
    EXPECT_LT(Vector3::Distance(near->desiredPosition, start), 21);
}

// Each zone passes its hit on to the soldier with its own scale: the head doubles 20 to 40 and the
// torso keeps 20. Arm and leg halve and drop the fraction, so 15 costs 7 and 9 costs 4.
TEST_F(Soldiers, HitZonesScaleTheDamageAndAHitRevealsThePlayer) {
    NPC* npc = Soldier("Enemy 1");
    ASSERT_NE(npc, nullptr);
    struct Case {
        const char* zone;
        int damage;
        int lost;
    };
    const Case cases[] = {
        {"Model/Head", 20, 40}, {"Model/Torso", 20, 20}, {"Model/Arm L", 15, 7}, {"Model/Leg R", 9, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        auto* zone = npc->transform()->Find(c.zone)->sceneObject()->GetComponent<PlayerHitTarget>();
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->npc.get(), npc);
        // Health isn't restored between cases, so each loss is measured from the value just before
        // its hit.
        const int before = npc->health;
        zone->GetHit(c.damage, Player());
        EXPECT_EQ(before - npc->health, c.lost);
    }
    // Nothing in this test set the flag; it comes from the hits, which name the player as their
    // source.
    EXPECT_TRUE(npc->vision->playerDetected);
    EXPECT_TRUE(npc->vision->HasPotentialTarget(CameraCollider()));
}

TEST_F(Soldiers, FriendsAreTheSameFractionWithinFiftyMetres) {
    BringFriendsBack();
    // The lists are not up to date at once, so the test lets 0.6 s pass here and again after the
    // warp.
    app.Seconds(0.6f);
    // Collects names in a set, so the order of the friends list doesn't matter.
    auto names = [](NPC* npc) {
        std::set<std::string> out;
        for (const Ref<NPC>& mate : npc->friendsList) out.insert(mate->sceneObject()->name);
        return out;
    };
    EXPECT_EQ(names(Soldier("Enemy 1")), (std::set<std::string>{"Enemy 2", "Enemy 3"}));
    EXPECT_EQ(names(Soldier("Friend 1")), (std::set<std::string>{"Friend 2"}));
    // Moved 60 m off, a friend drops out of the list.
    NPC* far = Soldier("Enemy 3");
    // Warp puts the agent at the new place at once, so no walking time has to be allowed for.
    far->navMeshAgent->Warp({-20, 0, 10});
    app.Seconds(0.6f);
    EXPECT_EQ(names(Soldier("Enemy 1")), (std::set<std::string>{"Enemy 2"}));
}

TEST_F(Soldiers, APatrolVisitsItsPointsInOrderAndStartsOver) {
    PlaceAt(10, 30, 0);
    MossgateFPS::SoldierSpawn spawn;
    spawn.name = "Walker";
    spawn.position = {-8, 0, -20};
    spawn.behavior = NPC::DefaultBehavior::Patrol;
    spawn.patrol = {{-8, 0, -20}, {-4, 0, -20}, {-4, 0, -24}};
    NPC* npc = MossgateFPS::BuildSoldier(spawn);
    // Starts with the current index, and the loop adds a value only when it changes, so order
    // lists the points and not the frames.
    std::vector<int> order = {npc->wayPointIndex};
    int last = npc->wayPointIndex;
    const float end = Time::time() + 40;
    while (Time::time() < end && order.size() < 4) {
        app.Frames(1);
        if (npc->wayPointIndex != last) order.push_back(last = npc->wayPointIndex);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));
    // The loop stops as the index returns to 0, which happens when the third point is reached, so
    // the soldier must still be near (-4, 0, -24).
    EXPECT_LT(Vector3::Distance(npc->transform()->position(), {-4, 0, -24}), 1.6f);
}

// Checks what has changed one frame after death, then lets two seconds pass for what takes time:
// the fall of the body and the rifle, and the absence of shots.
TEST_F(Soldiers, KilledItFallsAsARagdollDropsItsRifleLeavesTheListAndFiresNoMore) {
    NPC* npc = Shooter(false);
    // Waits for a target, so the soldier dies in the middle of a fight and the later silence means
    // something.
    ASSERT_TRUE(app.Until([&] { return npc->curretTarget != nullptr; }, 2));
    npc->GetHit(150, Player());
    app.Frames(1);
    SceneObject* root = npc->sceneObject();
    EXPECT_FALSE(npc->enabled());
    EXPECT_EQ(root->layer, MossgateFPS::kDeadLayer);
    EXPECT_FALSE(CoverList::IsActive(npc));
    auto* rifle = npc->dropWeaponItem.get();
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->transform()->parent(), nullptr);
    EXPECT_TRUE(rifle->sceneObject()->GetComponent<Collider>()->enabled());
    EXPECT_FALSE(rifle->sceneObject()->GetComponent<Body3D>()->isKinematic());
    EXPECT_EQ(rifle->sceneObject()->tag, "Item");
    int zones = 0;
    for (auto* zone : root->GetComponentsInChildren<PlayerHitTarget>(true)) {
        ++zones;
        EXPECT_EQ(zone->sceneObject()->tag, "Flesh");
        EXPECT_EQ(zone->sceneObject()->layer, 0);
        EXPECT_TRUE(zone->sceneObject()->GetComponent<Collider>()->enabled());
        EXPECT_FALSE(zone->sceneObject()->GetComponent<Body3D>()->isKinematic());
    }
    // Without this count, the loop above would also pass if it found no zones at all.
    EXPECT_EQ(zones, 6);
    Transform* torso = npc->transform()->Find("Model/Torso");
    const float standing = torso->position().y;
    const int health = stats->health;
    // With god mode off, a shot that still landed would show in the player's health.
    stats->isGod = false;
    // This call also lets the time pass in which the torso and the rifle fall, so the height
    // checks have to come after it.
    EXPECT_TRUE(ShotTimes(npc, 2).empty());
    EXPECT_EQ(stats->health, health);
    EXPECT_LT(torso->position().y, standing - 0.4f);
    EXPECT_LT(rifle->transform()->position().y, 0.5f);
}

}  // namespace

namespace {

// Has no constructor of its own, so the god mode and the absent friends of Soldiers don't apply
// here.
class SceneSoldiers : public kit_test::FightTest {};

TEST_F(SceneSoldiers, TheCompoundsSoldiersDropTheRangesRifleItem) {
    NPC* npc = Soldier("Enemy 1");
    // A loot box on the soldier opens through its zones only once it is dead.
    auto* box = npc->sceneObject()->AddComponent<MGInventory::LootBox>();
    auto* zone = npc->transform()->Find("Model/Torso")->sceneObject()->GetComponent<PlayerHitTarget>();
    // The link is made while the soldier lives, and the zone still answers null. After the death
    // the same call returns the box.
    zone->lootBox = box;
    EXPECT_EQ(zone->SearchableBox(), nullptr);
    MGInventory::Item* rifle = npc->dropWeaponItem.get();
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->title, "Rifle");
    EXPECT_EQ(rifle->type, "Weapon");
    EXPECT_TRUE(rifle->madeFrom.valid());
    // While carried, the rifle's collider is off; the death turns it on, as the checks below show.
    EXPECT_FALSE(rifle->sceneObject()->GetComponent<Collider>()->enabled());
    npc->GetHit(200, Player());
    app.Seconds(2);
    EXPECT_EQ(rifle->transform()->parent(), nullptr);
    EXPECT_EQ(rifle->sceneObject()->tag, "Item");
    EXPECT_TRUE(rifle->sceneObject()->GetComponent<Collider>()->enabled());
    EXPECT_LT(rifle->transform()->position().y, 0.5f);
    EXPECT_EQ(zone->SearchableBox(), box);
}

}  // namespace
