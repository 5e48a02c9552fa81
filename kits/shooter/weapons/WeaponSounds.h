#pragma once
// The weapons' sounds, synthesized: a shot per kind of weapon, reload, the empty click, a shell
// pushed in, the knife and the explosion.
#include <memory>

#include "kits/shooter/weapons/WeaponSettingSO.h"

namespace engine {
class AudioClip;
}

namespace MossgateFPS::WeaponSounds {

using Clip = std::shared_ptr<engine::AudioClip>;

Clip Shot(WeaponType type);
Clip Reload();
Clip Empty();
Clip ShellLoad();
Clip KnifeSwing();
Clip KnifeHit();
Clip Explosion();

}  // namespace MossgateFPS::WeaponSounds
