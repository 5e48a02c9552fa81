#pragma once
// Places one pooled item where it stands once the round has a controller.
#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class ItemSpawner : public engine::Component {
  public:
    engine::Template itemToSpawn;

    void OnStart() override;
    std::string TypeName() const override { return "ItemSpawner"; }

  private:
    engine::Routine SpawnItem();
};

}  // namespace Lumora::Modules::Orbshift
