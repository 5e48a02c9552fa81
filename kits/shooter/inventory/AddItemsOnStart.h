#pragma once
// Puts fresh copies of a list of items into the scene's inventory once, on the first frame.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace MossgateFPS {

class AddItemsOnStart : public engine::Component {
  public:
    std::vector<engine::Template> items;
    bool spawned = false;

    void OnFrame() override;
    std::string TypeName() const override { return "AddItemsOnStart"; }
};

}  // namespace MossgateFPS
