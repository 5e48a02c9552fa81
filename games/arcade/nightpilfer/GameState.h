#pragma once
// Where a run stands: waiting for the first tap, running, or ended by a wall.
namespace Nightpilfer {

enum class GameState { Idle = 0, Playing = 1, Dead = 2 };

}  // namespace Nightpilfer
