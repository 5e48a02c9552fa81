/*
 * Names the game's colours as red, green, blue and alpha constants; inline const gives each one a
 * single object however many files include it.
 */
#pragma once
// The hoop game's colours: a dusk sky, violet hills, an orange hoop and a teal character.
#include "engine/core/Color.h"

namespace Hoopglide::Palette {

inline const engine::Color kSky{0.99f, 0.80f, 0.62f, 1.0f};
inline const engine::Color kSun{1.0f, 0.93f, 0.70f, 1.0f};
inline const engine::Color kCloud{1.0f, 0.90f, 0.84f, 1.0f};
inline const engine::Color kFarHills{0.86f, 0.56f, 0.60f, 1.0f};
inline const engine::Color kNearHills{0.58f, 0.38f, 0.58f, 1.0f};
inline const engine::Color kGrass{0.32f, 0.24f, 0.42f, 1.0f};
// The ground strip darkens this by 0.8 and lightens it by 1.2, so red 0.22 becomes 0.176 and
// 0.264.
inline const engine::Color kSoil{0.22f, 0.16f, 0.30f, 1.0f};
inline const engine::Color kHoop{0.98f, 0.42f, 0.16f, 1.0f};
// Darker than kHoop, so the half drawn behind the character looks further away.
inline const engine::Color kHoopBack{0.78f, 0.28f, 0.12f, 1.0f};
inline const engine::Color kBody{0.16f, 0.70f, 0.70f, 1.0f};
inline const engine::Color kBelly{0.70f, 0.94f, 0.86f, 1.0f};
inline const engine::Color kWing{0.96f, 0.98f, 1.0f, 1.0f};
inline const engine::Color kBeak{1.0f, 0.76f, 0.20f, 1.0f};
inline const engine::Color kInk{0.16f, 0.12f, 0.20f, 1.0f};
inline const engine::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Color kCard{0.99f, 0.95f, 0.90f, 1.0f};
// The score label's shadow repeats these components as literals, so a change here does not reach
// it.
inline const engine::Color kTitle{0.42f, 0.22f, 0.46f, 1.0f};
inline const engine::Color kMuted{0.50f, 0.42f, 0.52f, 1.0f};
inline const engine::Color kPlay{0.98f, 0.42f, 0.16f, 1.0f};
inline const engine::Color kAd{0.20f, 0.66f, 0.46f, 1.0f};
inline const engine::Color kCalm{0.46f, 0.36f, 0.70f, 1.0f};
// The one translucent colour here.
inline const engine::Color kDim{0.10f, 0.04f, 0.14f, 0.45f};

}  // namespace Hoopglide::Palette
