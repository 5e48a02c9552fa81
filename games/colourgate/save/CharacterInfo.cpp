/*
 * Builds shop characters from id, price and selection; both constructors leave isUnlocked false,
 * so an unlocked character needs it set afterwards.
 */
#include "games/colourgate/save/CharacterInfo.h"

#include <utility>

namespace Lumora::Modules::Orbshift {

CharacterInfo::CharacterInfo(std::string id_, std::int32_t price_, bool isSelected_)
    : id(std::move(id_)), price(price_), isSelected(isSelected_) {}

CharacterInfo::CharacterInfo(std::string id_, std::int32_t price_)
    : CharacterInfo(std::move(id_), price_, false) {}

}  // namespace Lumora::Modules::Orbshift
