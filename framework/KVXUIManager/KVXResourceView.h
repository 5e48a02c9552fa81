#pragma once
// A flat view that loads an object template from a resource path when it is set up (the template is
// loaded, not placed in the scene).
#include <string>

#include "engine/core/Template.h"
#include "framework/KVXUIManager/KVXView.h"

namespace KVXUIManager {

class KVXResourceView : public KVXView {
  public:
    // Where the template is registered.
    std::string pathResource;
    // The loaded template; invalid until set-up, and after it when nothing lies at the path.
    engine::Template view;

    // Loads the template at pathResource; a missing one logs a warning and leaves `view` invalid.
    void InitView() override;

    std::string TypeName() const override { return "KVXResourceView"; }
};

}  // namespace KVXUIManager
