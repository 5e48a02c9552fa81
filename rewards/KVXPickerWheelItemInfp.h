#pragma once
// One prize sector of the lucky wheel, as the scene sets it.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace KVXUIManagerV2 {

struct KVXPickerWheelItemInfp {
    // The prize's name; also the preference key of its win counter.
    std::string NameItem;
    std::shared_ptr<const engine::Sprite> Icon;
    int Amount = 0;

    const std::string& Title() const { return NameItem; }
};

}  // namespace KVXUIManagerV2
