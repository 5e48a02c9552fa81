#pragma once
// The card panels' shared unlock step.
#include <vector>

#include "engine/core/Engine.h"

namespace Digfuse {

// With `counter` clamped to the card count: for each card 1 to counter - 1, its picture is enabled
// and its child 3 (the lock cover) hidden.
void UnlockCards(const std::vector<engine::Ref<engine::SceneObject>>& cards, int counter);

}  // namespace Digfuse
