// Weapons in the hands: the ammunition label, reload from the inventory's entries, the fire modes
// and their gates, damage rolls, aim, spread and scope.
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/MGFPSInventoryExtended.h"
#include "kits/shooter/player/MobileInputRig.h"
#include "kits/shooter/weapons/BalisticProjectile.h"
#include "tests/kits/shooter/ArmedRangeTest.h"

using namespace engine;
using namespace MossgateFPS;
using MGInventory::Item;

namespace {

class Weapons : public kit_test::ArmedRangeTest {};

// Two ammo entries of 30 and 15 add up to the one reserve figure, 45, so the label sums entries
// instead of showing the first.
TEST_F(Weapons, TheAmmoLabelShowsMagazineReserveAndMode) {
    GiveWeapon("Pistol", 12);
    GiveAmmo("Pistol", 30);
    GiveAmmo("Pistol", 15);
    Weapon* pistol = Draw("Pistol");
    Text* label = SceneObject::Find("AmmoText")->GetComponent<Text>();
    app.Frames(1);
    EXPECT_EQ(label->text, "12|45\n Mode:1");
    Tap(KeyCode::B);
    EXPECT_EQ(pistol->fireMode, Weapon::FireMode::automatic);
    EXPECT_EQ(label->text, "12|45\n Mode:A");
    EXPECT_EQ(SceneObject::Find("WeaponText")->GetComponent<Text>()->text, "Pistol");
}

// With a maximum of 10 and 2 in the magazine a reload needs 8. From {5, 10} it empties the first
// entry and takes 3 from the second, leaving 7; {8} is used up exactly; {3} runs dry at 2 + 3 = 5.
TEST_F(Weapons, AReloadTakesWhatItNeedsFromTheFirstEntriesAndRemovesTheEmptyOnes) {
    struct Case {
        std::vector<int> reserve;
        int magazine;
        std::vector<int> left;
    };
    for (const Case& c : {Case{{5, 10}, 2, {7}}, Case{{8}, 2, {}}, Case{{3}, 2, {}}}) {
        Item* rifle = GiveWeapon("Rifle", c.magazine);
        for (int count : c.reserve) GiveAmmo("Rifle", count);
        Weapon* weapon = Draw("Rifle");
        weapon->maxAmmo = 10;
        app.Frames(1);
        // Called directly, so the transfer is checked without waiting for the reload to play out.
        weapon->ReloadEnd();
        EXPECT_EQ(rifle->stackSize, c.reserve.size() == 1 && c.reserve[0] == 3 ? 5 : 10);
        std::vector<int> left;
        // The weapon has an entry here too, so only the ammunition is collected, in inventory
        // order.
        for (MGInventory::InventoryItem* entry : inventory->inventoryItems)
            if (entry->item->type == "Ammo") left.push_back(entry->item->stackSize);
        EXPECT_EQ(left, c.left);
        // Clear out for the next case.
        while (!inventory->inventoryItems.empty()) inventory->RemoveItem(inventory->inventoryItems.front());
        // The manager puts a weapon away in a frame after its panel item is gone; the next case
        // must start with empty hands.
        app.Frames(2);
    }
}

TEST_F(Weapons, FireModesDecideHowManyShotsAHeldKeyGives) {
    GiveWeapon("Rifle", 30);
    GiveWeapon("Pistol", 12);
    Weapon* pistol = Draw("Pistol");
    // The mode alone does not make the pistol repeat: one second of holding still gives one shot.
    pistol->fireMode = Weapon::FireMode::automatic;
    int* count = CountShots(pistol);
    app.Key(KeyCode::Mouse0, true);
    app.Seconds(1);
    app.Key(KeyCode::Mouse0, false);
    EXPECT_EQ(*count, 1);

    Weapon* rifle = Draw("Rifle");
    count = CountShots(rifle);
    rifle->fireMode = Weapon::FireMode::single;
    for (int i = 0; i < 3; ++i) {
        app.Key(KeyCode::Mouse0, true);
        // At about ten shots a second, 0.3 s would show two or three extra shots if single mode
        // repeated.
        app.Seconds(0.3f);
        app.Key(KeyCode::Mouse0, false);
        // A frame with the key up makes the next pass a fresh press.
        app.Frames(1);
    }
    EXPECT_EQ(*count, 3);
    EXPECT_EQ(rifle->currentItem->stackSize, 27);

    // The magazine carries on from 27, so only the counter is reset and the final stack is 27
    // minus the new shots.
    rifle->fireMode = Weapon::FireMode::automatic;
    *count = 0;
    app.Key(KeyCode::Mouse0, true);
    app.Seconds(1);
    app.Key(KeyCode::Mouse0, false);
    EXPECT_NEAR(*count, 10, 1);
    EXPECT_EQ(rifle->currentItem->stackSize, 27 - *count);
}

TEST_F(Weapons, NothingFiresWhileDeadPausedSwimmingInTheInventoryOrReloading) {
    GiveWeapon("Rifle", 30);
    GiveAmmo("Rifle", 30);
    Weapon* rifle = Draw("Rifle");
    int* count = CountShots(rifle);
    // An ungated rifle would fire about three times in one hold, so a count of zero means the gate
    // held. The last frame leaves the key up for the next hold.
    auto hold = [&] {
        app.Key(KeyCode::Mouse0, true);
        app.Seconds(0.3f);
        app.Key(KeyCode::Mouse0, false);
        app.Frames(1);
    };
    // These flags are static and outlive the weapon, so one is cleared before the next is set;
    // otherwise a later hold would pass for the wrong reason.
    FPSController::isSwimming = true;
    hold();
    FPSController::isSwimming = false;
    InventoryManager::showInventory = true;
    hold();
    InventoryManager::showInventory = false;
    Time::SetTimeScale(0);
    hold();
    Time::SetTimeScale(1);
    EXPECT_EQ(*count, 0);
    // A reload holds fire until it ends.
    rifle->currentItem->stackSize = 20;
    // The magazine was lowered to 20 because a reload needs room to fill.
    Tap(KeyCode::R);
    EXPECT_TRUE(rifle->reloading);
    hold();
    EXPECT_EQ(*count, 0);
    app.Seconds(2);
    EXPECT_FALSE(rifle->reloading);
    hold();
    EXPECT_GT(*count, 0);
    // Death: neither keys nor the touch buttons fire.
    *count = 0;
    PlayerStats::isPlayerDead = true;
    hold();
    auto* touch = SceneObject::Create("Touch")->AddComponent<MobileInput::MobileInputRig>();
    touch->manager = manager;
    // The rig's Fire() does not go through the mouse key, so death has to stop this path as well.
    touch->Fire();
    PlayerStats::isPlayerDead = false;
    EXPECT_EQ(*count, 0);
}

TEST_F(Weapons, AnEmptyMagazineReloadsOrClicks) {
    GiveWeapon("Rifle", 0);
    Weapon* rifle = Draw("Rifle");
    int* count = CountShots(rifle);
    app.Frames(2);
    // No reserve: an automatic reload does nothing and plays nothing.
    rifle->Fire();
    EXPECT_FALSE(rifle->reloading);
    EXPECT_EQ(*count, 0);
    // Without it the empty click plays, at most once per fire rate.
    rifle->autoReload = false;
    int clicks = 0;
    auto* source = rifle->audioSource;
    ASSERT_NE(source, nullptr);
    for (int i = 0; i < 30; ++i) {
        const float before = rifle->nextFireTime;
        rifle->Fire();
        // A change in nextFireTime marks a call that got past the rate gate; calls inside the
        // interval leave it alone. No shot is counted, so each change stands for one click.
        if (rifle->nextFireTime != before) ++clicks;
        app.Frames(1);
    }
    EXPECT_NEAR(clicks, 5, 1);
    EXPECT_EQ(*count, 0);
    // With ammunition in the inventory an empty magazine reloads by itself.
    rifle->autoReload = true;
    GiveAmmo("Rifle", 30);
    // Fire() is not called here: the weapon's own update has to notice the empty magazine and the
    // new reserve.
    app.Frames(2);
    EXPECT_TRUE(rifle->reloading);
    app.Seconds(2.1f);
    EXPECT_EQ(rifle->currentItem->stackSize, 30);
}

TEST_F(Weapons, DamageNeverReachesItsUpperBound) {
    GiveWeapon("Rifle", 30);
    Weapon* rifle = Draw("Rifle");
    // Shots come from direct Fire() calls, which work on a disabled weapon, while its per-frame
    // update stays out of the way.
    rifle->SetEnabled(false);
    // A fixed seed makes the rolls repeatable, and 1000 of them over ten values are enough to meet
    // both ends.
    Random::InitState(42);
    for (const auto& [low, high] : {std::pair{10, 20}, std::pair{15, 15}}) {
        rifle->damageMin = low;
        rifle->damageMax = high;
        int seenLow = 1000;
        int seenHigh = -1000;
        for (int i = 0; i < 1000; ++i) {
            rifle->currentItem->stackSize = 30;
            // No frame passes in this loop, so the fire time is pushed into the past and the
            // magazine refilled; otherwise the rate gate or an empty magazine would stop the later
            // shots.
            rifle->nextFireTime = -1;
            rifle->Fire();
            seenLow = std::min(seenLow, rifle->calculatedDamage);
            seenHigh = std::max(seenHigh, rifle->calculatedDamage);
        }
        EXPECT_EQ(seenLow, low);
        // The upper bound is exclusive: 10 to 20 gives at most 19. An empty range still yields its
        // low end, so 15 to 15 gives max(15, 14) = 15.
        EXPECT_EQ(seenHigh, std::max(low, high - 1));
    }
}

// The largest angle between the view and a bullet over `shots` shots.
float WorstAngle(Weapon* weapon, int shots) {
    float worst = 0;
    for (int i = 0; i < shots; ++i) {
        weapon->currentItem->stackSize = 30;
        weapon->nextFireTime = -1;
        weapon->Fire();
        // projectilesIndex has already moved on to the next pool slot, so the bullet just fired is
        // one behind. Adding the size keeps the result from going negative: index 0 in a pool of
        // 20 gives 19.
        const int index = (weapon->projectilesIndex + static_cast<int>(weapon->projectiles.size()) - 1) %
                          static_cast<int>(weapon->projectiles.size());
        const Vector3 dir = weapon->projectiles[static_cast<std::size_t>(index)]->transform()->forward();
        worst = std::max(worst, Vector3::Angle(dir, Camera::main()->transform()->forward()));
    }
    return worst;
}

TEST_F(Weapons, AimingSteadiesTheViewAndTheShot) {
    GiveWeapon("Rifle", 30);
    GiveWeapon("Sniper", 5);
    Weapon* rifle = Draw("Rifle");
    rifle->SetEnabled(false);
    // Without the movement share, aiming is the only thing that differs between the two
    // measurements.
    rifle->movementSpreadFactor = 0;
    const float loose = WorstAngle(rifle, 300);
    rifle->setAim = true;
    const float aimed = WorstAngle(rifle, 300);
    // The floor proves there is spread to reduce; with none, the ratio below would say nothing.
    EXPECT_GT(loose, 0.3f);
    EXPECT_LT(aimed, loose / 2.5f);
    rifle->setAim = false;
    rifle->SetEnabled(true);

    Weapon* sniper = Draw("Sniper");
    const Vector2 normal = controller->sensitivity;
    app.Key(KeyCode::Mouse1, true);
    app.Frames(2);
    EXPECT_TRUE(sniper->setAim);
    EXPECT_FLOAT_EQ(controller->sensitivity.x, normal.x * 0.5f);
    SceneObject* scope = manager->scopeUI;
    // The scope overlay comes up with a delay, between about 0.25 s and 0.35 s after the aim
    // starts.
    app.Seconds(0.25f);
    EXPECT_FALSE(scope->activeSelf());
    app.Seconds(0.1f);
    EXPECT_TRUE(scope->activeSelf());
    app.Seconds(1);
    EXPECT_NEAR(Camera::main()->fieldOfView, 20, 1);
    sniper->SetEnabled(false);
    // A large movement factor must not matter through the scope: the shots follow the view
    // exactly.
    sniper->movementSpreadFactor = 3;
    EXPECT_FLOAT_EQ(WorstAngle(sniper, 20), 0);
    // The weapon has to be updating again before the key goes up, so that it sees the release and
    // undoes the scope and the halved sensitivity.
    sniper->SetEnabled(true);
    app.Key(KeyCode::Mouse1, false);
    app.Frames(2);
    EXPECT_FALSE(scope->activeSelf());
    EXPECT_FLOAT_EQ(controller->sensitivity.x, normal.x);
}

TEST_F(Weapons, TheShotgunLoadsShellByShellUntilFullOrOutOfShells) {
    GiveWeapon("Shotgun", 3);
    Item* shells = GiveAmmo("Shotgun", 2);
    Weapon* shotgun = Draw("Shotgun");
    int* count = CountShots(shotgun);
    Tap(KeyCode::R);
    EXPECT_TRUE(shotgun->reloading);
    app.Seconds(3);
    // Both spare shells go in, 3 + 2 = 5, and the reload then ends for lack of shells, with the
    // used-up entry removed.
    EXPECT_EQ(shotgun->currentItem->stackSize, 5);
    EXPECT_FALSE(shotgun->reloading);
    EXPECT_FALSE(inventory->FindEntry(shells));
    // One shot of ten pellets spends one shell.
    Tap(KeyCode::Mouse0);
    EXPECT_EQ(*count, 1);
    EXPECT_EQ(shotgun->currentItem->stackSize, 4);
    // A full magazine takes nothing more.
    shotgun->currentItem->stackSize = 6;
    GiveAmmo("Shotgun", 4);
    app.Frames(1);
    // This is the step that loads one shell. Called at 6 it must leave the magazine and the
    // reserve of 4 as they are.
    shotgun->AddShotgunAmmo();
    EXPECT_EQ(shotgun->currentItem->stackSize, 6);
    EXPECT_EQ(shotgun->CalculateTotalAmmo(), 4);
}

}  // namespace
