/*
 * Holds one replaceable callback and asks it anew for each score, so no score is stored here;
 * without a callback the answer is nothing.
 */
#include "games/colourgate/save/RoundScore.h"

#include <utility>

#include "engine/core/Statics.h"

namespace Lumora::Modules::Orbshift {

namespace {

RoundScore::Lookup lookup;
[[maybe_unused]] const bool registered = engine::Statics::Register(&lookup, [] { lookup = nullptr; });

}  // namespace

void RoundScore::SetLookup(Lookup newLookup) {
    lookup = std::move(newLookup);
}

std::optional<float> RoundScore::Current() {
    return lookup ? lookup() : std::nullopt;
}

}  // namespace Lumora::Modules::Orbshift
