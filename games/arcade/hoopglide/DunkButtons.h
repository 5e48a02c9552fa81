#pragma once
// Button wiring of the hoop game's views: on a view's first frame every listener code added is
// removed and one is added, bound to the view so it does nothing once the view is gone.
#include <functional>

#include "engine/ui/Button.h"

namespace Hoopglide {

template <class Owner>
void Wire(const engine::Ref<engine::Button>& button, Owner* owner, std::function<void()> action) {
    engine::Button* target = button.get();
    if (target == nullptr) return;
    target->onClick.RemoveAllListeners();
    target->onClick.AddListener([ref = engine::Ref<Owner>(owner), action = std::move(action)] {
        if (ref) action();
    });
}

// Opens view T on the top window; a scene without a window logs and opens nothing.
template <class T>
T* ShowOnTopWindow();

}  // namespace Hoopglide

#include "framework/KVXWindow.h"

namespace Hoopglide {

template <class T>
T* ShowOnTopWindow() {
    KVXUIManagerV2::KVXWindow* top = KVXUIManagerV2::KVXWindow::FindTopWindow();
    if (top == nullptr) {
        engine::Debug::LogError("Hoopglide: no window in the scene; the view is not shown");
        return nullptr;
    }
    return top->template ShowSubView<T>();
}

}  // namespace Hoopglide
