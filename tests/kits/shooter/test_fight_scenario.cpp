// The range's fighting grounds as a player meets them: soldiers at the compound's gate take cover and
// shoot while the friends from the stile come to help; by the zombie field an aggressive zombie roars,
// alarms the others and hits, while the passive ones stay put.
#include <algorithm>

#include "kits/shooter/ai/Cover.h"
#include "tests/kits/shooter/FightTest.h"

using namespace engine;
using MossgateFPS::NPC;
using MossgateFPS::ZombieNPC;

namespace {

class FightGrounds : public kit_test::FightTest {};

TEST_F(FightGrounds, AtTheGateSoldiersTakeCoverAndShootAndTheFriendsComeToHelp) {
    PlaceAt(-19.5f, -57, 180);
    const char* enemies[] = {"Enemy 1", "Enemy 2", "Enemy 3"};
    auto soldierHealth = [&] {
        int total = 0;
        for (const char* name : enemies) total += Soldier(name)->health;
        return total;
    };
    const int before = soldierHealth();
    auto inCover = [&] {
        return std::count_if(std::begin(enemies), std::end(enemies),
                             [](const char* n) { return Soldier(n)->cover != nullptr; });
    };
    EXPECT_TRUE(app.Until([&] { return inCover() >= 2; }, 15));
    for (const char* name : enemies) EXPECT_NE(Soldier(name)->curretTarget.get(), nullptr) << name;
    EXPECT_TRUE(app.Until([&] { return stats->health < 100; }, 30));
    // The friends followed the player over the stile and took up the fight.
    auto fighting = [](const char* name) {
        const Transform* target = Soldier(name)->curretTarget.get();
        return target != nullptr && target->sceneObject()->GetComponent<NPC>() != nullptr;
    };
    EXPECT_TRUE(app.Until([&] { return fighting("Friend 1") && fighting("Friend 2"); }, 45));
    // Their shots land within a few seconds of the fight they joined.
    EXPECT_TRUE(app.Until([&] { return soldierHealth() < before; }, 30));
}

TEST_F(FightGrounds, ByTheFieldAnAggressiveZombieRoarsAlarmsTheOthersAndHits) {
    PlaceAt(8, -58, 140);
    ZombieNPC* first = Zombie("Zombie 1");
    ZombieNPC* calm = Zombie("Zombie 5");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(calm, nullptr);
    ASSERT_FALSE(calm->isAgressive);
    app.Frames(2);
    EXPECT_FALSE(first->notRoared);
    EXPECT_TRUE(calm->isWorried);
    ASSERT_TRUE(app.Until([&] { return stats->health < 100; }, 20));
    // The passive one, alarmed, still never comes for the player.
    EXPECT_GT(Vector3::Distance(calm->transform()->position(), Player()->position()), 20);
    for (const char* name : {"Zombie 2", "Zombie 3", "Zombie 4"})
        EXPECT_TRUE(Zombie(name)->isWorried) << name;
}

}  // namespace
