#pragma once
// The flat view manager: switches between a fixed set of views placed in the scene. Exactly one view
// is current; showing another hides it, and a history stack leads back. The first manager of an app
// run serves and is kept across scene loads (with the views under its object); a later one removes
// its own object.
#include <vector>

#include "engine/core/Engine.h"
#include "framework/KVXUIManager/KVXView.h"

namespace KVXUIManager {

class KVXViewManagement : public engine::Component {
  public:
    // The manager in service, or null.
    static KVXViewManagement* _instance();

    // Shown on the first frame; set by the scene.
    engine::Ref<KVXView> _startingView;
    // Every view of the manager, in the scene's order.
    std::vector<engine::Ref<KVXView>> _views;
    // Views to go back to, the newest last.
    std::vector<engine::Ref<KVXView>> _history;
    engine::Ref<KVXView> _currentView;

    // Hides the current view (remembering it when asked) and shows `view`, each set up once first.
    // A destroyed or missing view is skipped with a warning.
    static void Show(KVXView* view, bool remember = true);
    // Show for every view of _views that is a T, in order; the last one stays current.
    template <class T>
    static void Show(bool remember = true);
    // Shows the newest remembered view without remembering the current one; nothing when the
    // history is empty.
    static void ShowLast();
    // The first view of _views that is a T, or null.
    template <class T>
    static T* GetView();

    void OnCreate() override;
    void OnStart() override;
    std::string TypeName() const override { return "KVXViewManagement"; }

  private:
    void Switch(KVXView* view, bool remember);
};

template <class T>
void KVXViewManagement::Show(bool remember) {
    KVXViewManagement* manager = _instance();
    if (manager == nullptr) {
        engine::Log::Warning("KVXViewManagement: no manager to show a view");
        return;
    }
    const auto views = manager->_views;
    for (const auto& ref : views) {
        if (ref.get() == nullptr) {
            engine::Log::Warning("KVXViewManagement: a view of the manager is gone; skipped");
            continue;
        }
        if (auto* view = dynamic_cast<T*>(ref.get())) manager->Switch(view, remember);
    }
}

template <class T>
T* KVXViewManagement::GetView() {
    KVXViewManagement* manager = _instance();
    if (manager == nullptr) return nullptr;
    for (const auto& ref : manager->_views)
        if (auto* view = dynamic_cast<T*>(ref.get())) return view;
    return nullptr;
}

}  // namespace KVXUIManager
