#pragma once
// Where a run stands: START shows the start panel, INPUT waits for a hold, GROWING grows the stick,
// NONE lets the stick fall and the hero walk (and stays after a fall).
namespace Polewalker {

enum class GameState { START = 0, INPUT = 1, GROWING = 2, NONE = 3 };

}  // namespace Polewalker
