/*
 * Each time the component is enabled it looks up its helpers again and hooks Use to the item's use
 * event. A use then goes through the switch to one of three stat changes, and each of these ends
 * in ActionWait, which fills in the shared timed action.
 */
#include "kits/shooter/player/ConsumeEvents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/player/ActionWait.h"
#include "kits/shooter/player/PlayerStats.h"

namespace MossgateFPS {

void ConsumeEvents::OnEnabled() {
    // The method ActionWait hides the class of the same name in here, so the type needs its
    // namespace.
    actionWait = engine::FindFirst<MossgateFPS::ActionWait>(true);
    playerStats = engine::FindFirst<PlayerStats>(true);
    item = GetComponent<MGInventory::Item>();
    // Without this check each new enabling would add another listener, and one use would then add
    // the points twice or more.
    if (!item || boundTo_ == item) return;
    boundTo_ = item;
    item->onUseEvent.AddListener([this] { Use(); });
}

void ConsumeEvents::Use() {
    switch (m_Event) {
        case ConsumableEvents::addHealth:
            AddHealth();
            break;
        case ConsumableEvents::addSatiety:
            AddSatiety();
            break;
        case ConsumableEvents::addHydration:
            AddHydration();
            break;
    }
}

void ConsumeEvents::AddHealth() {
    if (playerStats) playerStats->AddHealth(pointsToAdd);
    ActionWait();
}

void ConsumeEvents::AddSatiety() {
    if (playerStats) playerStats->AddSatiety(pointsToAdd);
    ActionWait();
}

void ConsumeEvents::AddHydration() {
    if (playerStats) playerStats->AddHydration(pointsToAdd);
    ActionWait();
}

void ConsumeEvents::ActionWait() {
    if (!actionWait) return;
    actionWait->actionText = actionWaitText;
    if (actionWait->audioSource && actionWaitSFX) actionWait->audioSource->PlayOneShot(actionWaitSFX);
    // The timer is written only for a positive time, so at 0 the text and sound still go out but
    // actionTimer stays as it was.
    if (actionWaitTimer > 0) actionWait->actionTimer = actionWaitTimer;
}

}  // namespace MossgateFPS
