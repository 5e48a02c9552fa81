#pragma once
// The platformer's generated art: colours and painted sprites for tiles, spikes, the key, the door,
// the flag, hearts and the on-screen button symbols.
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace Tandemtrek::Art {

inline const engine::Color kSky{0.55f, 0.78f, 0.95f, 1};
inline const engine::Color kHill{0.62f, 0.82f, 0.62f, 1};
inline const engine::Color kCloud{1, 1, 1, 0.9f};
inline const engine::Color kInk{0.13f, 0.12f, 0.18f, 1};
inline const engine::Color kCharacterRed{0.93f, 0.30f, 0.30f, 1};
inline const engine::Color kCharacterBlue{0.27f, 0.52f, 0.95f, 1};
inline const engine::Color kCharacterYellow{0.98f, 0.80f, 0.22f, 1};
inline const engine::Color kCharacterGreen{0.35f, 0.78f, 0.38f, 1};
inline const engine::Color kArrow{1.0f, 0.97f, 0.75f, 1};
inline const engine::Color kGold{1.0f, 0.80f, 0.15f, 1};
inline const engine::Color kSteel{0.78f, 0.80f, 0.86f, 1};
inline const engine::Color kHeart{0.92f, 0.20f, 0.30f, 1};
inline const engine::Color kPanel{0.12f, 0.12f, 0.20f, 0.88f};
inline const engine::Color kButton{0.10f, 0.10f, 0.16f, 0.35f};
inline const engine::Color kText{1, 1, 1, 1};

// A block of w x h tiles: grass on top, earth below with tile seams.
std::shared_ptr<engine::Sprite> GroundBlock(int width, int height);
// A row of `count` spikes, 0.5 wide each, pivot at the bottom middle.
std::shared_ptr<engine::Sprite> Spikes(int count);
std::shared_ptr<engine::Sprite> Key();
std::shared_ptr<engine::Sprite> DoorFrame();
std::shared_ptr<engine::Sprite> DoorLeaf();
std::shared_ptr<engine::Sprite> Flag();
std::shared_ptr<engine::Sprite> Hills(float width);
std::shared_ptr<engine::Sprite> Cloud();
std::shared_ptr<engine::Sprite> Heart();
// Button symbols, white, for tinting.
std::shared_ptr<engine::Sprite> ArrowLeft();
std::shared_ptr<engine::Sprite> ArrowRight();
std::shared_ptr<engine::Sprite> ArrowUp();
std::shared_ptr<engine::Sprite> Swap();
std::shared_ptr<engine::Sprite> PauseBars();
std::shared_ptr<engine::Sprite> House();
std::shared_ptr<engine::Sprite> SkipSign();
// The marker over the controlled character: a triangle pointing down.
std::shared_ptr<engine::Sprite> Marker();

// Puzzle pieces.
// One tile of a box: a wooden crate face.
std::shared_ptr<engine::Sprite> CrateTile();
// One platform tile, 1 x 1 with its walking surface on top: `end` -1 rounds the left end, 1 the
// right, 2 both, 0 neither.
std::shared_ptr<engine::Sprite> PlatformTile(engine::Color top, engine::Color body, int end);
std::shared_ptr<engine::Sprite> Coin();
std::shared_ptr<engine::Sprite> FloorButton(engine::Color cap, bool pressed);
std::shared_ptr<engine::Sprite> JumpPad();
std::shared_ptr<engine::Sprite> LaserEmitter();

}  // namespace Tandemtrek::Art
