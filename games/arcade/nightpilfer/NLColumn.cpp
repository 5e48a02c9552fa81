/*
 * Moves, scales and tints one column on request; a missing block is skipped when colouring.
 */
#include "games/arcade/nightpilfer/NLColumn.h"

using namespace engine;

namespace Nightpilfer {

void NLColumn::OnStart() {
    startPos = transform()->position();
}

void NLColumn::MovingColumn(float moveSpeed) {
    // Frame time makes the speed per second: 6 over a 0.02 second frame moves the column 0.12
    // left.
    transform()->SetPosition(transform()->position() - Vector3(moveSpeed * Time::deltaTime(), 0, 0));
}

void NLColumn::SetWidth(float scaleX) {
    const Vector3 scale = transform()->localScale();
    transform()->SetLocalScale(Vector3(scaleX, scale.y, 0));
}

void NLColumn::SetColor(const Color& color) {
    if (Top) Top->SetColor(color);
    if (Bot) Bot->SetColor(color);
}

}  // namespace Nightpilfer
