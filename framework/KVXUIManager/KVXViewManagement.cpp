/*
 * Routes each view change through Switch, which hides the current view before it prepares and
 * shows the next. The static calls find the serving manager first and do nothing to the views
 * without one. Only Switch adds to the history, and only ShowLast takes from it.
 */
#include "framework/KVXUIManager/KVXViewManagement.h"

#include "framework/KVXServingInstance.h"

using namespace engine;

namespace KVXUIManager {
namespace {

KVXServingInstance<KVXViewManagement> serving;

}  // namespace

KVXViewManagement* KVXViewManagement::_instance() {
    return serving.get();
}

void KVXViewManagement::OnCreate() {
    serving.Claim(this, true);
}

void KVXViewManagement::OnStart() {
    Switch(_startingView.get(), false);
}

void KVXViewManagement::Show(KVXView* view, bool remember) {
    KVXViewManagement* manager = _instance();
    if (manager == nullptr) {
        Log::Warning("KVXViewManagement: no manager to show a view");
        return;
    }
    manager->Switch(view, remember);
}

void KVXViewManagement::ShowLast() {
    KVXViewManagement* manager = _instance();
    if (manager == nullptr || manager->_history.empty()) return;
    // Copied before the pop, which destroys the stored reference; the entry is used up even when
    // its view is gone.
    const Ref<KVXView> last = manager->_history.back();
    manager->_history.pop_back();
    if (last.get() == nullptr) {
        Log::Warning("KVXViewManagement: the view to go back to is gone");
        return;
    }
    manager->Switch(last.get(), false);
}

void KVXViewManagement::Switch(KVXView* view, bool remember) {
    if (view == nullptr) {
        Log::Warning("KVXViewManagement: no view to show");
        return;
    }
    // Hiding comes first, so switching to the view that is already current still leaves it active.
    if (KVXView* current = _currentView.get()) {
        if (remember) _history.emplace_back(current);
        current->InitIfNeed();
        current->WillHide();
        current->Hide();
    }
    view->InitIfNeed();
    view->WillShow();
    view->Show();
    _currentView = view;
}

}  // namespace KVXUIManager
