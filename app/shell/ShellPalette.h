#pragma once
// The app shell's colours, shared by the start scene and the hub.
#include "engine/core/Color.h"

namespace AppShell::Palette {

inline const engine::Color kBackground{0.09f, 0.11f, 0.17f, 1.0f};
inline const engine::Color kPanel{0.16f, 0.19f, 0.27f, 1.0f};
inline const engine::Color kText{0.95f, 0.96f, 0.98f, 1.0f};
inline const engine::Color kMuted{0.66f, 0.70f, 0.80f, 1.0f};
inline const engine::Color kAccent{1.0f, 0.62f, 0.20f, 1.0f};
inline const engine::Color kAccept{0.27f, 0.74f, 0.47f, 1.0f};
inline const engine::Color kDecline{0.36f, 0.40f, 0.50f, 1.0f};
inline const engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
inline const engine::Color kLocked{0.22f, 0.24f, 0.30f, 1.0f};

}  // namespace AppShell::Palette
