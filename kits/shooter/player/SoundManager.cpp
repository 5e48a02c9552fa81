/*
 * Sends each named sound through one shared audio source, found at the start.
 */
#include "kits/shooter/player/SoundManager.h"

#include "engine/audio/AudioSource.h"

namespace MossgateFPS {

void SoundManager::OnStart() {
    source = GetComponent<engine::AudioSource>();
}

// A missing source or an unassigned clip means silence, so callers need no checks of their own.
void SoundManager::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

void SoundManager::Pickup() {
    PlayOnce(pickupSound);
}
void SoundManager::InventoryOpen() {
    PlayOnce(inventoryOpenSound);
}
void SoundManager::Click() {
    PlayOnce(clickSound);
}
void SoundManager::WeaponPicking(bool hide) {
    PlayOnce(hide ? weaponHide : weaponUnhide);
}

}  // namespace MossgateFPS
