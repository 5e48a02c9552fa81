#pragma once
// Builders of the platformer's puzzle pieces as the stages place them: counted boxes, platforms
// (still, moving, counted, button-driven, blinking), floor buttons, coins, jump pads and lasers.
// Positions are those of the piece's first tile (tiles are one unit, centred on whole units).
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "games/platformer/carry/SO_PlatformSpritePack.h"
#include "games/platformer/physics/Direction.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Tandemtrek {

class ButtonIngameController;
class PlatformAutoMoveController;
class PlatformMoveWhenTouchController;
class PlatformActivatedByButtons;
class PlatformBlinkController;
class PlatformCountController;
class BoxCountController;
class LazerController;

namespace Pieces {

inline constexpr float kPlatformSpeed = 2.0f;
inline constexpr float kPlatformDelay = 0.5f;

enum class ButtonKind { Plain, Hold, Grow, Shrink, Forbidden };

// The generated tile pictures.
std::shared_ptr<SO_PlatformSpritePack> GroundPack();
std::shared_ptr<SO_PlatformSpritePack> StonePack();
std::shared_ptr<SO_PlatformSpritePack> MovingPack();

// A box of `width` x `height` tiles showing `count`.
BoxCountController* Box(engine::Transform* stage, engine::Vector3 position, int width, int height, int count);

// A still platform of `length` tiles with its walking surface facing `direction`.
engine::SceneObject* Platform(engine::Transform* stage, engine::Vector3 position, int length,
                              std::shared_ptr<SO_PlatformSpritePack> pack,
                              Direction direction = Direction::Up);
// Moving platforms go from `position` to `destination`.
PlatformAutoMoveController* Shuttle(engine::Transform* stage, engine::Vector3 position,
                                    engine::Vector3 destination, int length);
PlatformMoveWhenTouchController* StepOnPlatform(engine::Transform* stage, engine::Vector3 position,
                                                engine::Vector3 destination, int length, bool returns);
PlatformActivatedByButtons* ButtonPlatform(engine::Transform* stage, engine::Vector3 position,
                                           engine::Vector3 destination, int length,
                                           const std::vector<ButtonIngameController*>& buttons);
PlatformCountController* CountedPlatform(engine::Transform* stage, engine::Vector3 position,
                                         engine::Vector3 destination, int length, int count, bool canReturn);
PlatformBlinkController* BlinkPlatform(engine::Transform* stage, engine::Vector3 position, int length,
                                       float startDelay);

// A floor button whose base sits at `position`.
ButtonIngameController* Button(engine::Transform* stage, engine::Vector3 position, ButtonKind kind);
engine::SceneObject* Coin(engine::Transform* stage, engine::Vector3 position);
// The stage's coin keeper (needed once per stage with coins).
engine::SceneObject* Coins(engine::Transform* stage);
engine::SceneObject* JumpPad(engine::Transform* stage, engine::Vector3 position, int jumpHeight = 3);
LazerController* Laser(engine::Transform* stage, engine::Vector3 position, Direction direction,
                       float length = 20.0f);

}  // namespace Pieces
}  // namespace Tandemtrek
