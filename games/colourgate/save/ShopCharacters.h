#pragma once
// The shop's character pictures as the save rules see them. The shop's character manager registers a
// lookup while a scene holds it; without one the rules have no pictures, and the version upgrade sizes
// the character table at 30.
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace Lumora::Modules::Orbshift {

class ShopCharacters {
  public:
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
    // Gives the manager's pictures in character order, or null once the manager is gone.
    using Lookup = std::function<const Sprites*()>;

    // An empty lookup clears it.
    static void SetLookup(Lookup lookup);
    // The pictures of the manager that exists, or null.
    static const Sprites* Current();
};

}  // namespace Lumora::Modules::Orbshift
