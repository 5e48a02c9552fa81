#pragma once
// The table of character pictures, one per character in table order. The scene's one manager
// lends its pictures to the save rules, so the ball in a round wears the chosen character; a second
// manager removes its own object when it wakes.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class Sprite;
}

namespace Lumora::Modules::Orbshift {

class CharacterManager : public engine::Component {
  public:
    static CharacterManager* Instance();

    std::vector<std::shared_ptr<engine::Sprite>> characterSprites;

    void OnCreate() override;
    void OnDestroyed() override;
    std::string TypeName() const override { return "CharacterManager"; }
};

}  // namespace Lumora::Modules::Orbshift
