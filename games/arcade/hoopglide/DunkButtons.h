#pragma once
// Helpers of the hoop game's views: their buttons are wired with engine::WireButton on the view's
// first frame, and panels open on the top window.
#include "engine/ui/ButtonWiring.h"

namespace Hoopglide {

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
        engine::Log::Error("Hoopglide: no window in the scene; the view is not shown");
        return nullptr;
    }
    return top->template ShowSubView<T>();
}

}  // namespace Hoopglide
