#pragma once
// What one button of a level or shop grid stands for: its level, or its character as a level entry
// (the character's id, locked while not bought, the price as its value).
#include "engine/core/Engine.h"
#include "games/colourgate/save/LevelItem.h"

namespace Lumora::Modules::Orbshift {

class LevelButton : public engine::Component {
  public:
    LevelItem levelItem;

    std::string TypeName() const override { return "LevelButton"; }
};

}  // namespace Lumora::Modules::Orbshift
