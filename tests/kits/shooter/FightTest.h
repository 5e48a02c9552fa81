#pragma once
// Fixtures for the soldiers and zombies: the desktop range with its compound and zombie field, the
// player standing still, and helpers that place soldiers, zombies and the player.
#include <string>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/physics3d/SphereCollider.h"
#include "kits/shooter/ai/CoverList.h"
#include "kits/shooter/ai/NPC.h"
#include "kits/shooter/ai/NPCFigure.h"
#include "kits/shooter/ai/NPCVision.h"
#include "kits/shooter/ai/ZombieNPC.h"
#include "kits/shooter/range/KitRangeFight.h"
#include "tests/kits/shooter/RangeTest.h"

namespace kit_test {

class FightTest : public RangeTest {
  public:
    static MossgateFPS::NPC* Soldier(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Find(name);
        return object != nullptr ? object->GetComponent<MossgateFPS::NPC>() : nullptr;
    }
    static MossgateFPS::ZombieNPC* Zombie(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Find(name);
        return object != nullptr ? object->GetComponent<MossgateFPS::ZombieNPC>() : nullptr;
    }

    // A soldier of fraction 1 that fights fraction 0 (the player's), standing at `at` facing `yaw`.
    MossgateFPS::NPC* Enemy(const std::string& name, engine::Vector3 at, float yaw, bool debug) {
        MossgateFPS::SoldierSpawn spawn;
        spawn.name = name;
        spawn.position = at;
        spawn.yaw = yaw;
        spawn.debug = debug;
        const engine::LayerMask sight = engine::LayerMask::kDefaultRayLayers &
                                        ~(1 << MossgateFPS::kPlayerLayer) & ~(1 << MossgateFPS::kDeadLayer);
        spawn.visionLayers = sight;
        spawn.shotLayers = sight;
        MossgateFPS::NPC* npc = MossgateFPS::BuildSoldier(spawn);
        app.Frames(1);
        return npc;
    }

    MossgateFPS::ZombieNPC* NewZombie(const std::string& name, engine::Vector3 at, bool aggressive,
                                      int layer = MossgateFPS::kZombieLayer) {
        MossgateFPS::ZombieSpawn spawn;
        spawn.name = name;
        spawn.position = at;
        spawn.aggressive = aggressive;
        spawn.layer = layer;
        MossgateFPS::ZombieNPC* zombie = MossgateFPS::BuildZombie(spawn);
        app.Frames(1);
        return zombie;
    }

    // Stands the player on the ground at (x, z), looking along `yaw`.
    void PlaceAt(float x, float z, float yaw = 0) {
        Player()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        Teleport({x, 1.0f, z});
    }

    // The friends by the stile would walk into a test's view and fight its soldiers.
    void SendFriendsAway() {
        for (const char* name : {"Friend 1", "Friend 2"})
            if (engine::SceneObject* mate = engine::SceneObject::Find(name)) {
                mate->SetActive(false);
                awayFriends.push_back(mate);
            }
    }
    void BringFriendsBack() {
        for (engine::SceneObject* mate : awayFriends) mate->SetActive(true);
        awayFriends.clear();
    }
    std::vector<engine::SceneObject*> awayFriends;

    // Counts the shots a soldier fires (its muzzle flash lighting up) while `seconds` pass.
    std::vector<float> ShotTimes(MossgateFPS::NPC* npc, float seconds) {
        std::vector<float> times;
        bool lit = false;
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            app.Frames(1);
            const bool now = npc->fireFX != nullptr && npc->fireFX->activeSelf();
            if (now && !lit) times.push_back(engine::Time::time());
            lit = now;
        }
        return times;
    }

    // Crouches or stands up with the crouch key.
    void Crouch(bool on) {
        if (MossgateFPS::FPSController::crouch == on) return;
        app.Key(engine::KeyCode::C, true);
        app.Frames(1);
        app.Key(engine::KeyCode::C, false);
        app.Frames(1);
    }

    engine::Collider* CameraCollider() const {
        return View()->sceneObject()->GetComponent<engine::Collider>();
    }
};

}  // namespace kit_test
