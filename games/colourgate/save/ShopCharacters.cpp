/*
 * Holds one replaceable lookup and calls it afresh on each request, so no picture list is cached
 * here and an empty lookup yields null.
 */
#include "games/colourgate/save/ShopCharacters.h"

#include <utility>

#include "engine/core/Statics.h"

namespace Lumora::Modules::Orbshift {

namespace {

ShopCharacters::Lookup lookup;
[[maybe_unused]] const bool registered = engine::Statics::Register(&lookup, [] { lookup = nullptr; });

}  // namespace

void ShopCharacters::SetLookup(Lookup newLookup) {
    lookup = std::move(newLookup);
}

const ShopCharacters::Sprites* ShopCharacters::Current() {
    return lookup ? lookup() : nullptr;
}

}  // namespace Lumora::Modules::Orbshift
