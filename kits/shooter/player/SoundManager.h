/*
 * Offers one call per event, so callers need not know the clips or the audio source behind them.
 */
#pragma once
// The kit's one-shot sounds: pick-up, inventory, click and weapon hide and show.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace MossgateFPS {

class SoundManager : public engine::Component {
  public:
    // Clips are shared and may be left empty; that event then makes no sound.
    std::shared_ptr<engine::AudioClip> pickupSound;
    std::shared_ptr<engine::AudioClip> inventoryOpenSound;
    std::shared_ptr<engine::AudioClip> clickSound;
    std::shared_ptr<engine::AudioClip> weaponHide;
    std::shared_ptr<engine::AudioClip> weaponUnhide;
    // Set in OnStart from the same object, so calls before that are silent.
    engine::AudioSource* source = nullptr;

    void Pickup();
    void InventoryOpen();
    void Click();
    // True plays the weaponHide clip, false the weaponUnhide clip.
    void WeaponPicking(bool hide);

    void OnStart() override;
    std::string TypeName() const override { return "SoundManager"; }

  private:
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace MossgateFPS
