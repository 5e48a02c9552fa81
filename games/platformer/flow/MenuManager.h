#pragma once
// The stage's menus. The platformer plays in landscape: the menu manager turns the screen on its
// first frame, before any character wakes.
#include <string>

#include "app/MonoSingleton.h"

namespace Tandemtrek {

class MenuManager : public MonoSingleton<MenuManager> {
  public:
    void OnStart() override;

    std::string TypeName() const override { return "MenuManager"; }
};

}  // namespace Tandemtrek
