#pragma once
// The soldiers' and zombies' sounds, synthesized: a rifle shot, a ricochet, a zombie's roar and its
// blows.
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace MossgateFPS::NPCSounds {

using Clip = std::shared_ptr<engine::AudioClip>;

Clip RifleShot();
std::vector<Clip> Ricochets();
Clip Roar();
std::vector<Clip> ZombieBlows();

}  // namespace MossgateFPS::NPCSounds
