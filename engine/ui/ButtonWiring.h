#pragma once
// Wiring a button from code: every listener code added before is removed and one is added, bound to
// its owner so it does nothing once the owner is gone. Panels wire their buttons this way on their
// first frame.
#include <functional>

#include "engine/ui/Button.h"

namespace engine {

template <class Owner>
void WireButton(const Ref<Button>& button, Owner* owner, std::function<void()> action) {
    Button* target = button.get();
    if (target == nullptr) return;
    target->onClick.RemoveAllListeners();
    target->onClick.AddListener([ref = Ref<Owner>(owner), action = std::move(action)] {
        if (ref) action();
    });
}

}  // namespace engine
