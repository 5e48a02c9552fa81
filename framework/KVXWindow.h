#pragma once
// A top-level view with a level. Every live window is registered in creation order; the one with the
// highest level is the top window, on which game code opens its panels.
#include <vector>

#include "framework/KVXView.h"

namespace KVXUIManagerV2 {

class KVXWindow : public KVXView {
  public:
    // Set by the scene; the highest level is the top window.
    int level = 0;

    // Every live window, in the order they registered (a deactivated window stays listed).
    static const std::vector<engine::Ref<KVXWindow>>& windows();
    // The window of the highest level, the first registered on a tie; null when there is none.
    static KVXWindow* FindTopWindow();

    void OnCreate() override;
    void OnDestroyed() override;
    void Init() override {}

    std::string TypeName() const override { return "KVXWindow"; }
};

}  // namespace KVXUIManagerV2
