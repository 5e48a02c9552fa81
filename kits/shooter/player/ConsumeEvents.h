#pragma once
// What a consumable does when used: adds health, satiety or hydration and starts its timed action.
// It listens to its item's use event once, however often the item goes back into the world.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}
namespace MGInventory {
class Item;
}

namespace MossgateFPS {

class ActionWait;
class PlayerStats;

class ConsumeEvents : public engine::Component {
  public:
    enum class ConsumableEvents { addHealth = 0, addSatiety = 1, addHydration = 2 };

    ConsumableEvents m_Event = ConsumableEvents::addHealth;
    int pointsToAdd = 0;
    float actionWaitTimer = 0;
    std::string actionWaitText;
    std::shared_ptr<engine::AudioClip> actionWaitSFX;
    PlayerStats* playerStats = nullptr;
    MGInventory::Item* item = nullptr;
    MossgateFPS::ActionWait* actionWait = nullptr;

    void AddHealth();
    void AddSatiety();
    void AddHydration();
    // Starts the timed action with this consumable's text, sound and time.
    void ActionWait();

    void OnEnabled() override;
    std::string TypeName() const override { return "ConsumeEvents"; }

  private:
    void Use();
    MGInventory::Item* boundTo_ = nullptr;
};

}  // namespace MossgateFPS
