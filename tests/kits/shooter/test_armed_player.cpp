// A scripted player arms itself at the armoury and tries every weapon on the firing range through
// its input: a rifle magazine into the boards with the reload that follows, the pistol and the
// knife on crates, a grenade and a rocket. The same seed gives the same log.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics3d/Body3D.h"
#include "kits/shooter/inventory/EquipmentPanel.h"
#include "tests/kits/shooter/ArmedRangeTest.h"
#include "tests/kits/shooter/Pilot.h"

using namespace engine;
using namespace MossgateFPS;

namespace {

class ArmedPlayer : public kit_test::RangeTest {
  public:
    MGInventory::MGInventory* Inventory() const { return FindFirst<MGInventory::MGInventory>(true); }
    WeaponManager* Manager() const { return FindFirst<WeaponManager>(true); }

    // Walks up to the item lying at `at` on the armoury table, looks at it and presses F.
    bool Take(kit_test::Pilot& pilot, const char* name, Vector3 at) {
        pilot.WalkTo(7.55f, at.z, 0, 0.15f, 10);
        pilot.LookAt(at);
        const std::size_t before = Inventory()->inventoryItems.size();
        pilot.Tap(KeyCode::F);
        const bool taken = Inventory()->inventoryItems.size() > before;
        Log::Info(std::string(taken ? "took " : "missed ") + name);
        return taken;
    }

    // Holds the fire key for `seconds`.
    void Hold(float seconds) {
        app.Key(KeyCode::Mouse0, true);
        app.Seconds(seconds);
        app.Key(KeyCode::Mouse0, false);
        app.Frames(2);
    }

    std::vector<std::string> Play() {
        std::vector<std::string> seen;
        kit_test::Pilot pilot(*this);
        const struct {
            const char* name;
            Vector3 at;
        } table[] = {{"rifle", {8.75f, 0.95f, -2.9f}},      {"rifle ammo", {8.25f, 0.9f, -3}},
                     {"rifle ammo", {8.25f, 0.9f, -2.55f}}, {"pistol", {8.75f, 0.95f, -2.14f}},
                     {"launcher", {8.75f, 0.95f, 0.14f}},   {"rocket", {8.25f, 0.9f, 0.15f}},
                     {"knife", {8.75f, 0.95f, 0.9f}},       {"grenade", {8.25f, 0.92f, 0.75f}}};
        int taken = 0;
        for (const auto& item : table) taken += Take(pilot, item.name, item.at) ? 1 : 0;
        seen.push_back("took " + std::to_string(taken));

        // The rifle: a magazine into the boards, then the reload that follows by itself.
        pilot.WalkTo(28, 2, 0, 0.5f);
        pilot.Tap(KeyCode::Alpha1);
        app.Seconds(0.6f);
        Weapon* rifle = Manager()->activeWeapon;
        if (rifle && rifle->weaponName == "Rifle") seen.push_back("rifle drawn");
        pilot.LookAt({28, 1, -6});
        Hold(3.3f);
        if (rifle && rifle->reloading) seen.push_back("reloading");
        app.Seconds(2.2f);
        if (rifle && rifle->currentItem && rifle->currentItem->stackSize == 30 &&
            rifle->CalculateTotalAmmo() == 30)
            seen.push_back("reloaded, 30 left");
        int fallen = 0;
        for (int i = 1; i <= 5; ++i)
            if (auto* body = SceneObject::Find("Target " + std::to_string(i))->GetComponent<Body3D>())
                fallen += body->isKinematic() ? 0 : 1;
        if (fallen > 0) seen.push_back("boards down");

        // The pistol on a crate until it breaks.
        pilot.Tap(KeyCode::Alpha2);
        app.Seconds(0.6f);
        for (int i = 0; i < 12 && SceneObject::Find("Range Crate 1"); ++i) {
            // Back on the crate after each shot's kick.
            pilot.LookAt({21.5f, 0.4f, -3});
            pilot.Tap(KeyCode::Mouse0);
            app.Seconds(0.25f);
        }
        if (!SceneObject::Find("Range Crate 1")) seen.push_back("crate broken by the pistol");

        // The knife on the next crate, from arm's length.
        pilot.Tap(KeyCode::Alpha6);
        app.Seconds(0.6f);
        pilot.WalkTo(22.6f, -1.9f, 0, 0.2f, 10);
        pilot.LookAt({22.6f, 0.4f, -3});
        for (int i = 0; i < 6 && SceneObject::Find("Range Crate 2"); ++i) {
            pilot.Tap(KeyCode::Mouse0);
            app.Seconds(0.6f);
        }
        if (!SceneObject::Find("Range Crate 2")) seen.push_back("crate broken by the knife");

        // A grenade toward the walls, and a rocket into them.
        pilot.WalkTo(28, 2, 0, 0.5f);
        pilot.Tap(KeyCode::G);
        app.Seconds(0.6f);
        pilot.LookAt({28, 4, -10});
        pilot.Tap(KeyCode::Mouse0);
        app.Seconds(4);
        if (app.log().Contains("Explosion")) seen.push_back("grenade exploded");
        if (!Manager()->activeWeapon) seen.push_back("grenade weapon put away");
        pilot.Tap(KeyCode::Alpha3);
        app.Seconds(0.6f);
        pilot.LookAt({30, 1, -14});
        pilot.Tap(KeyCode::Mouse0);
        app.Seconds(1);
        if (app.log().Contains("Rocket Explosion")) seen.push_back("rocket exploded");
        Log::Info("Armed walk done: " + std::to_string(seen.size()) + " sights");
        return seen;
    }
};

TEST_F(ArmedPlayer, ArmsItselfAndUsesEveryWeaponOnTheRange) {
    const std::vector<std::string> seen = Play();
    const std::vector<std::string> expected = {"took 8",
                                               "rifle drawn",
                                               "reloading",
                                               "reloaded, 30 left",
                                               "boards down",
                                               "crate broken by the pistol",
                                               "crate broken by the knife",
                                               "grenade exploded",
                                               "grenade weapon put away",
                                               "rocket exploded"};
    EXPECT_EQ(seen, expected);

    const std::vector<std::string> first = app.log().texts();
    app.Restart(kit_test::Range());
    app.Frames(30);
    controller = FindFirst<FPSController>();
    stats = FindFirst<PlayerStats>();
    EXPECT_EQ(Play(), seen);
    EXPECT_EQ(app.log().texts(), first);
}

}  // namespace
