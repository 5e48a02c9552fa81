// Switching weapons: panel keys, the grenade key, the touch slot buttons, and the grenade weapon
// going away after the last grenade.
#include "engine/anim/Animator.h"
#include "kits/shooter/inventory/EquipmentPanel.h"
#include "tests/kits/shooter/ArmedRangeTest.h"

using namespace engine;
using namespace MossgateFPS;

namespace {

class Switching : public kit_test::ArmedRangeTest {
  public:
    Switching() {
        GiveWeapon("Rifle", 30);
        GiveWeapon("Pistol", 12);
        GiveWeapon("Sniper", 5);
        holder = SceneObject::Find("Weapon holder")->GetComponent<Animator>();
    }
    bool InHand(const char* title) const {
        return manager->activeWeapon && manager->activeWeapon->weaponName == title &&
               manager->activeWeapon->sceneObject()->activeSelf();
    }
    Animator* holder = nullptr;
};

TEST_F(Switching, AFirstWeaponIsDrawnAndTheKeyOfTheOneInHandDoesNothing) {
    EXPECT_EQ(manager->activeWeapon, nullptr);
    EXPECT_EQ(manager->GetActiveWeaponIndex(), -1);
    Tap(KeyCode::Alpha1);
    EXPECT_TRUE(InHand("Rifle"));
    EXPECT_EQ(manager->GetActiveWeaponIndex(), 0);
    app.Seconds(0.6f);
    EXPECT_FALSE(manager->ChangingWeapon);
    Tap(KeyCode::Alpha1);
    EXPECT_FALSE(manager->ChangingWeapon);
    EXPECT_TRUE(InHand("Rifle"));
}

TEST_F(Switching, ASwitchIsOneFrameAndLocksOtherSlotsForHalfASecond) {
    Draw("Rifle");
    app.Key(KeyCode::Alpha2, true);
    app.Frames(1);
    app.Key(KeyCode::Alpha2, false);
    EXPECT_TRUE(InHand("Pistol"));
    EXPECT_FALSE(manager->GetWeapon("Rifle")->sceneObject()->activeSelf());
    EXPECT_TRUE(manager->ChangingWeapon);
    app.Seconds(0.3f);
    Tap(KeyCode::Alpha3);
    EXPECT_TRUE(InHand("Pistol"));
    app.Seconds(0.3f);
    Tap(KeyCode::Alpha3);
    EXPECT_TRUE(InHand("Sniper"));
}

TEST_F(Switching, TheGrenadeKeyIsHonouredDuringASwitch) {
    GiveWeapon("Grenade");
    Draw("Rifle");
    Tap(KeyCode::Alpha2);
    app.Seconds(0.3f);
    Tap(KeyCode::G);
    EXPECT_TRUE(InHand("Grenade"));
    EXPECT_EQ(manager->activeWeapon->currentItem.get(), nullptr);
}

TEST_F(Switching, TouchSlotsHideAtHalfASecondAndShowAtSixTenths) {
    Draw("Rifle");
    manager->MobileSlotInput(1);
    app.Seconds(0.45f);
    EXPECT_TRUE(InHand("Rifle"));
    app.Seconds(0.1f);
    EXPECT_EQ(manager->activeWeapon, nullptr);
    app.Seconds(0.1f);
    EXPECT_TRUE(InHand("Pistol"));
    // Slots are free again half a second after the weapon showed.
    manager->MobileSlotInput(2);
    app.Seconds(0.2f);
    EXPECT_TRUE(manager->ChangingWeapon);
    app.Seconds(0.4f);
    EXPECT_FALSE(manager->ChangingWeapon);
    // The button of the weapon in hand, an empty panel and a missing one do nothing.
    manager->MobileSlotInput(1);
    manager->MobileSlotInput(4);
    manager->MobileSlotInput(9);
    EXPECT_FALSE(manager->ChangingWeapon);
}

TEST_F(Switching, TheLastGrenadeThrownPutsItsWeaponAwayOnce) {
    GiveWeapon("Grenade");
    Tap(KeyCode::G);
    ASSERT_TRUE(InHand("Grenade"));
    app.Seconds(0.6f);
    Tap(KeyCode::Mouse0);
    app.Seconds(0.5f);
    EXPECT_FALSE(inventory->CheckIfItemExist("Grenade"));
    EXPECT_TRUE(InHand("Grenade"));
    app.Seconds(0.55f);
    EXPECT_EQ(manager->activeWeapon, nullptr);

    // A weapon drawn while the grenade weapon is about to go stays in the hands.
    GiveWeapon("Grenade");
    Tap(KeyCode::G);
    app.Seconds(0.6f);
    Tap(KeyCode::Mouse0);
    app.Seconds(0.45f);
    EXPECT_FALSE(inventory->CheckIfItemExist("Grenade"));
    Tap(KeyCode::Alpha2);
    EXPECT_TRUE(InHand("Pistol"));
    app.Seconds(1);
    EXPECT_TRUE(InHand("Pistol"));
}

TEST_F(Switching, ARemovedPanelItemPutsItsWeaponAwayTheNextFrame) {
    Draw("Rifle");
    inventory->RemoveItem(inventory->FindEntry(inventory->equipmentPanels[0]->equipedItem.get()));
    EXPECT_TRUE(InHand("Rifle"));
    app.Frames(1);
    EXPECT_EQ(manager->activeWeapon, nullptr);
    EXPECT_FALSE(manager->GetWeapon("Rifle")->sceneObject()->activeSelf());
    // Loading a save draws the weapon of a panel by index.
    manager->ActivateByIndexOnLoad(2);
    EXPECT_TRUE(InHand("Sniper"));
    EXPECT_TRUE(app.log().Contains("weapon to unhide on load :Sniper"));
}

}  // namespace

namespace {

class TouchWeapons : public kit_test::ArmedRangeTest {
  public:
    TouchWeapons() : ArmedRangeTest(true) {}
};

TEST_F(TouchWeapons, SlotButtonsDrawAndTheFireButtonFiresWhileHeld) {
    GiveWeapon("Rifle", 30);
    ASSERT_TRUE(app.Press("SlotButton1"));
    app.Seconds(0.7f);
    ASSERT_NE(manager->activeWeapon, nullptr);
    Weapon* rifle = manager->activeWeapon;
    int* count = CountShots(rifle);
    // The fire button sits at the bottom right, above Jump.
    app.PointerDown(0, 574, 214);
    app.Seconds(0.5f);
    const int held = *count;
    app.PointerUp(0, 574, 214);
    app.Seconds(0.5f);
    EXPECT_NEAR(held, 5, 1);
    EXPECT_EQ(*count, held);
}

}  // namespace
