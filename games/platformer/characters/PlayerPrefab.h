#pragma once
// The character templates of the scene, by character index.
#include <optional>
#include <string>
#include <vector>

#include "app/MonoSingleton.h"

namespace Tandemtrek {

class PlayerPrefab : public MonoSingleton<PlayerPrefab> {
  public:
    std::vector<engine::Template> playerPrefab;

    // Template `id`, or nothing past the list.
    std::optional<engine::Template> GetPlayer(int id) const;

    std::string TypeName() const override { return "PlayerPrefab"; }
};

}  // namespace Tandemtrek
