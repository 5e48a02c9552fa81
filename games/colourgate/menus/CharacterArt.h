#pragma once
// The shop's ball designs, generated in white and greys so that the round's colour still tints
// them: plain balls, stripes, rings, stars, faces and segments, each kind in five variants.
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace Lumora::Modules::Orbshift::CharacterArt {

inline constexpr int kDesignCount = 30;
// The ball's diameter in world units.
inline constexpr float kBallSize = 0.4f;

// Design `index` (0 to kDesignCount - 1); the designs are made once and shared.
std::shared_ptr<engine::Sprite> Design(int index);
std::vector<std::shared_ptr<engine::Sprite>> Designs();

}  // namespace Lumora::Modules::Orbshift::CharacterArt
