/*
 * Turns a mode word into ad settings by starting from the defaults, where every load fills, and
 * changing only the fields that mode needs; the match is exact, so "Fill" gives nullopt.
 */
#include "engine/services/AdBehaviour.h"

namespace engine {

std::optional<AdBehaviour> AdBehaviour::ForMode(std::string_view mode) {
    AdBehaviour behaviour;
    if (mode == "fill") return behaviour;
    if (mode == "nofill") {
        behaviour.interstitialFill = false;
        behaviour.rewardedFill = false;
        behaviour.bannerFill = false;
        return behaviour;
    }
    if (mode == "noshow") {
        behaviour.showFails = true;
        return behaviour;
    }
    if (mode == "skip") {
        behaviour.rewardOrder = AdRewardOrder::NoReward;
        return behaviour;
    }
    return std::nullopt;
}

}  // namespace engine
