#pragma once
// A screen of the flat view manager: a scene object shown and hidden by activation, set up once
// before it is first shown.
#include "engine/core/Engine.h"

namespace KVXUIManager {

class KVXView : public engine::Component {
  public:
    // Set once InitView has run on this view.
    bool isInit = false;

    // InitView, then marks the view initialised.
    virtual void Initialize();
    // The view's one-time set-up.
    virtual void InitView() = 0;
    virtual void WillHide() {}
    // Deactivates the view's object.
    virtual void Hide();
    // Logs "Show" and activates the view's object.
    virtual void Show();
    virtual void WillShow() {}
    virtual void Destroy() {}

    void InitIfNeed();

    std::string TypeName() const override { return "KVXView"; }
};

}  // namespace KVXUIManager
