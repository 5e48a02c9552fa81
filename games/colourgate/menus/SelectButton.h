#pragma once
// Gives a menu's first control the selection when the menu appears.
#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class SelectButton : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> selectedButton;

    void OnEnabled() override;
    std::string TypeName() const override { return "SelectButton"; }
};

}  // namespace Lumora::Modules::Orbshift
