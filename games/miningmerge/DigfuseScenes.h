#pragma once
// The mining merge game's two scenes: the splash ("SplashDigfuseScene") and the board
// ("GameDigfuseScene").
#include "engine/core/Vector3.h"

namespace Digfuse {

// Where the board's slot of `index` stands: column index % 5 over the wall columns below, row
// index / 5 (row 0 farthest from the camera).
engine::Vector3 SlotPosition(int index);

void BuildSplashDigfuseScene();
void BuildGameDigfuseScene();

}  // namespace Digfuse
