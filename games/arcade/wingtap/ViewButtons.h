#pragma once
// Button wiring of the pipes game's views: on a view's first frame every listener its code added is
// removed and one is added, bound to the view so it does nothing once the view is gone.
#include <functional>

#include "engine/ui/Button.h"

namespace Wingtap {

template <class Owner>
void Wire(const engine::Ref<engine::Button>& button, Owner* owner, std::function<void()> action) {
    engine::Button* target = button.get();
    if (target == nullptr) return;
    target->onClick.RemoveAllListeners();
    target->onClick.AddListener([ref = engine::Ref<Owner>(owner), action = std::move(action)] {
        if (ref) action();
    });
}

}  // namespace Wingtap
