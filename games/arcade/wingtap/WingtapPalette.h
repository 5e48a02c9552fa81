/*
 * Fixed RGBA values, with channels from 0 to 1, that the scene and the view builders share so that
 * world and panels match. They are inline constants, so the source files that include them refer
 * to the same objects.
 */
#pragma once
// The pipes game's colours.
#include "engine/core/Color.h"

namespace Wingtap::Palette {

inline const engine::Color kSky{0.45f, 0.77f, 0.93f, 1.0f};
inline const engine::Color kCloud{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Color kSkyline{0.62f, 0.85f, 0.86f, 1.0f};
inline const engine::Color kBush{0.40f, 0.74f, 0.35f, 1.0f};
inline const engine::Color kPipe{0.44f, 0.76f, 0.20f, 1.0f};
inline const engine::Color kPipeShade{0.30f, 0.58f, 0.12f, 1.0f};
inline const engine::Color kPipeLight{0.66f, 0.90f, 0.40f, 1.0f};
inline const engine::Color kBird{1.0f, 0.80f, 0.18f, 1.0f};
inline const engine::Color kBelly{1.0f, 0.93f, 0.62f, 1.0f};
inline const engine::Color kWing{0.98f, 0.62f, 0.12f, 1.0f};
inline const engine::Color kBeak{0.96f, 0.40f, 0.16f, 1.0f};
inline const engine::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Color kInk{0.22f, 0.16f, 0.12f, 1.0f};
inline const engine::Color kCard{0.99f, 0.94f, 0.78f, 1.0f};
// Serves as the rim of the cards and as the colour of the small captions on them.
inline const engine::Color kCardEdge{0.55f, 0.38f, 0.22f, 1.0f};
inline const engine::Color kPlay{0.96f, 0.55f, 0.16f, 1.0f};
inline const engine::Color kGo{0.30f, 0.72f, 0.36f, 1.0f};
inline const engine::Color kCalm{0.25f, 0.55f, 0.85f, 1.0f};
inline const engine::Color kMuted{0.45f, 0.40f, 0.36f, 1.0f};
// Black at 40 % opacity, so what lies beneath a panel stays visible but darker.
inline const engine::Color kDim{0.0f, 0.0f, 0.0f, 0.40f};

}  // namespace Wingtap::Palette
