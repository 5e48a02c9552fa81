#pragma once
// The column game's app start-up step.
namespace Nightpilfer {

// Registers the start-up step that clears the carried score once per app start: only the rewarded
// continue's reload may carry a score, never a relaunch. Called at every app start.
void Install();

}  // namespace Nightpilfer
