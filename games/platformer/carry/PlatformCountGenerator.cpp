/*
 * Puts the sign midway along the row: a length of 4 places it 1.5 units right of tile 0.
 */
#include "games/platformer/carry/PlatformCountGenerator.h"

namespace Tandemtrek {

void PlatformCountGenerator::MoveSignToCenter() {
    ClampLength();
    engine::Transform* sign = signRig.get();
    if (sign == nullptr) return;
    sign->SetPosition(transform()->position() +
                      transform()->right() * (static_cast<float>(platformLength - 1) / 2.0f));
}

}  // namespace Tandemtrek
