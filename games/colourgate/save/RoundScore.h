#pragma once
// The score of the round in play, as the best-score rule reads it. The round controller of a play
// scene registers a lookup while it lives; menus have none, so saving from a menu stores no best score.
#include <functional>
#include <optional>

namespace Lumora::Modules::Orbshift {

class RoundScore {
  public:
    // Gives the current score, or nothing once the controller is gone.
    using Lookup = std::function<std::optional<float>()>;

    // An empty lookup clears it.
    static void SetLookup(Lookup lookup);
    // The score of the round in play, or nothing without a round controller.
    static std::optional<float> Current();
};

}  // namespace Lumora::Modules::Orbshift
