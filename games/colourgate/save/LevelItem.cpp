/*
 * Builds an entry whose id is always present, unlike a default-constructed one.
 */
#include "games/colourgate/save/LevelItem.h"

#include <utility>

namespace Lumora::Modules::Orbshift {

LevelItem::LevelItem(std::string id, std::int32_t value, bool isLocked)
    : _id(std::move(id)), _value(value), _isLocked(isLocked) {}

}  // namespace Lumora::Modules::Orbshift
