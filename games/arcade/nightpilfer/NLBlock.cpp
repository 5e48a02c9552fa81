/*
 * Keeps the sprite renderer found on creation, so both colour setters, which share one path, can
 * tint without a lookup.
 */
#include "games/arcade/nightpilfer/NLBlock.h"

using namespace engine;

namespace Nightpilfer {

void NLBlock::OnCreate() {
    SpriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void NLBlock::SetColorBlock(float r, float g, float b, float a) {
    SetColor(Color(r, g, b, a));
}

void NLBlock::SetColor(const Color& color) {
    if (SpriteRenderer) SpriteRenderer->color = color;
}

}  // namespace Nightpilfer
