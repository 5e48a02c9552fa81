#pragma once
// The four tile pictures of a platform: a lone tile, and the left end, middle and right end of a
// longer one.
#include <memory>

#include "engine/render/Sprite.h"

namespace Tandemtrek {

struct SO_PlatformSpritePack {
    std::shared_ptr<engine::Sprite> Single;
    std::shared_ptr<engine::Sprite> Left;
    std::shared_ptr<engine::Sprite> Center;
    std::shared_ptr<engine::Sprite> Right;
};

}  // namespace Tandemtrek
