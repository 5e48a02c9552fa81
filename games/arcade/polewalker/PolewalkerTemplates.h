#pragma once
// The stick-bridge game's object templates: pillar, hero, stick and diamond, each at the place the
// game manager measures its spawns from.
#include "engine/core/Template.h"

namespace Polewalker::Templates {

// Top of a settled pillar; the hero, the stick and the diamond are placed from it.
inline constexpr float kPillarTop = -2.05f;
inline constexpr float kPillarHeight = 8.0f;
// Width of the first pillar, before any random size.
inline constexpr float kFirstPillarWidth = 1.5f;
inline constexpr float kHeroHeight = 0.64f;
// Air between the hero's collider and the pillar tops, so the two never touch while it walks.
inline constexpr float kHeroClearance = 0.05f;
// Length of a fresh stick: long enough that even the shortest tap reaches past the current pillar.
inline constexpr float kStickStartLength = 0.1f;

engine::Template Pillar();
engine::Template Hero();
engine::Template Stick();
engine::Template Diamond();

}  // namespace Polewalker::Templates
