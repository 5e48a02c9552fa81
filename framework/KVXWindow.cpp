/*
 * Keeps one process-wide list of window references in creation order. Creation appends to it,
 * destruction prunes it, and the top-window search scans it for the highest level.
 */
#include "framework/KVXWindow.h"

#include <algorithm>

namespace KVXUIManagerV2 {
namespace {

std::vector<engine::Ref<KVXWindow>>& Registered() {
    static std::vector<engine::Ref<KVXWindow>> registered;
    [[maybe_unused]] static const bool reset =
        engine::Statics::Register(&registered, [] { registered.clear(); });
    return registered;
}

}  // namespace

const std::vector<engine::Ref<KVXWindow>>& KVXWindow::windows() {
    return Registered();
}

KVXWindow* KVXWindow::FindTopWindow() {
    KVXWindow* top = nullptr;
    for (const auto& ref : Registered()) {
        KVXWindow* window = ref.get();
        if (window == nullptr) continue;
        // The strict comparison keeps the earlier window on a tie: levels 0, 2, 2 give the second
        // one.
        if (top == nullptr || window->level > top->level) top = window;
    }
    return top;
}

void KVXWindow::OnCreate() {
    Registered().emplace_back(this);
}

void KVXWindow::OnDestroyed() {
    auto& registered = Registered();
    // References that have gone empty are dropped in the same pass.
    std::erase_if(registered,
                  [this](const engine::Ref<KVXWindow>& ref) { return ref.get() == this || !ref; });
    KVXView::OnDestroyed();
}

}  // namespace KVXUIManagerV2
