#pragma once
// The stick-bridge game's look and sound: generated pictures for the sky, the skyline and the street
// lamps, the hero's poses, and the synthesized clips of its sound keys.
#include <memory>
#include <vector>

#include "engine/anim/SkeletonDesc.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "framework/KVXSoundManagement.h"

namespace Polewalker::Art {

inline constexpr engine::Color kPillar{0.09f, 0.09f, 0.13f};
inline constexpr engine::Color kPillarCap{0.24f, 0.23f, 0.34f};
inline constexpr engine::Color kStick{0.85f, 0.55f, 0.25f};
inline constexpr engine::Color kDiamond{0.35f, 0.95f, 1.0f};
inline constexpr engine::Color kHeroBody{0.05f, 0.05f, 0.07f};
inline constexpr engine::Color kHeadband{0.92f, 0.2f, 0.25f};
inline constexpr engine::Color kSkin{0.98f, 0.86f, 0.74f};
inline constexpr engine::Color kAccent{1.0f, 0.72f, 0.3f};
inline constexpr engine::Color kPanelText{0.96f, 0.96f, 1.0f};

// A dusk sky that repeats sideways, for the scrolling quad behind everything.
std::shared_ptr<engine::Texture2D> SkyTexture();
// A row of building silhouettes with lit windows, 12 x 5 units, pivot at its bottom centre.
std::shared_ptr<engine::Sprite> SkylineSprite();
// One street lamp in the middle of a 3 x 5.2 unit tile.
std::shared_ptr<engine::Sprite> LampSprite();
// The hero's animations, named like the switcher's state words.
std::shared_ptr<engine::SkeletonDesc> HeroSkeleton();
// The five sound keys of the game, none looping.
std::vector<KVXSound> Sounds();

}  // namespace Polewalker::Art
