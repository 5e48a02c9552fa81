#pragma once
// CardWarrior: the card panel's warrior cards in level order; the unlocked ones show their picture
// and lose their lock cover (child 3). Card 0 is left as built.
#include <vector>

#include "engine/core/Engine.h"

namespace Digfuse {

class CardWarrior : public engine::Component {
  public:
    std::vector<engine::Ref<engine::SceneObject>> list_warrior_cards;

    void OnStart() override;
};

}  // namespace Digfuse
