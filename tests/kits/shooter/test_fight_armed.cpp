// The player's rifle against the fighting grounds' characters: a bullet on a soldier's hit zone costs
// it the zone's share of the damage, a killed soldier falls, and a shot zombie alarms the others.
#include "kits/shooter/ai/NPCFigure.h"
#include "kits/shooter/ai/NPCVision.h"
#include "kits/shooter/ai/ZombieNPC.h"
#include "kits/shooter/range/KitRangeFight.h"
#include "kits/shooter/weapons/Weapon.h"
#include "tests/kits/shooter/ArmedRangeTest.h"

using namespace engine;
using MossgateFPS::NPC;
using MossgateFPS::ZombieNPC;

namespace {

class ArmedFight : public kit_test::ArmedRangeTest {
  public:
    ArmedFight() {
        stats->isGod = true;
        // The friends from the stile would fight the soldier placed here.
        for (const char* name : {"Friend 1", "Friend 2"}) SceneObject::Find(name)->SetActive(false);
    }
};

TEST_F(ArmedFight, RifleBulletsHurtASoldierThroughItsZonesUntilItFalls) {
    MossgateFPS::SoldierSpawn spawn;
    spawn.name = "Target";
    spawn.position = {-30, 0, 8};
    spawn.yaw = 180;
    spawn.debug = true;
    NPC* npc = MossgateFPS::BuildSoldier(spawn);
    GiveWeapon("Rifle");
    GiveAmmo("Rifle", 90);
    MossgateFPS::Weapon* rifle = Draw("Rifle");
    ASSERT_NE(rifle, nullptr);
    int* shots = CountShots(rifle);
    const int before = npc->health;
    ASSERT_TRUE(app.Until(
        [&] {
            rifle->Fire();
            return npc->health < before;
        },
        3));
    EXPECT_GT(*shots, 0);
    // Being shot tells it of the player.
    EXPECT_TRUE(npc->vision->playerDetected);
    // The player holds the aim level against the recoil.
    EXPECT_TRUE(app.Until(
        [&] {
            controller->_mouseAbsolute.y = 0;
            controller->_mouseAbsolute.x = 0;
            rifle->Fire();
            return npc->isDead();
        },
        20));
    EXPECT_EQ(npc->sceneObject()->layer, MossgateFPS::kDeadLayer);
}

TEST_F(ArmedFight, AShotZombieIsAlarmedAndPassesTheAlarmOn) {
    // North of the zombie field, looking south at a zombie that stands still.
    Player()->SetRotation(Quaternion::Euler(0, 180, 0));
    Teleport({18, 1.1f, -45});
    MossgateFPS::ZombieSpawn spawn;
    spawn.name = "Shot Zombie";
    spawn.position = {18, 0, -53};
    spawn.layer = MossgateFPS::kZombieLayer;
    ZombieNPC* target = MossgateFPS::BuildZombie(spawn);
    app.Seconds(0.6f);
    GiveWeapon("Rifle");
    MossgateFPS::Weapon* rifle = Draw("Rifle");
    ASSERT_NE(rifle, nullptr);
    ASSERT_TRUE(app.Until(
        [&] {
            rifle->Fire();
            return target->health < 100;
        },
        3));
    EXPECT_TRUE(target->isWorried);
    int alarmed = 0;
    for (ZombieNPC* z : FindAll<ZombieNPC>())
        if (z != target && z->isWorried) ++alarmed;
    EXPECT_GT(alarmed, 0);
}

}  // namespace
