/*
 * Both ends are recomputed together, so the line follows movement and turning alike.
 */
#include "kits/shooter/ai/DrawRay.h"

#include "engine/core/Transform.h"

namespace MossgateFPS {

void DrawRay::OnFrame() {
    lineStart = transform()->position();
    lineEnd = lineStart + transform()->forward() * kLength;
}

}  // namespace MossgateFPS
