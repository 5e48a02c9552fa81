/*
 * Moves the four crosshair bars toward their rest places each frame, then throws them outward if
 * the shared shot flag was raised since the last update.
 */
#include "kits/shooter/player/ReticleAnimation.h"

#include "engine/core/Scalar.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace MossgateFPS {

bool ReticleAnimation::shot = false;

namespace {

[[maybe_unused]] const bool registered =
    engine::Statics::Register(&ReticleAnimation::shot, [] { ReticleAnimation::shot = false; });

// Eases one axis only and keeps the other as it is.
void Settle(engine::RectTransform* bar, bool vertical, float rest, float t) {
    if (!bar) return;
    engine::Vector2 p = bar->anchoredPosition();
    if (vertical)
        p.y = engine::math::Lerp(p.y, rest, t);
    else
        p.x = engine::math::Lerp(p.x, rest, t);
    bar->SetAnchoredPosition(p);
}

void Place(engine::RectTransform* bar, engine::Vector2 p) {
    if (bar) bar->SetAnchoredPosition(p);
}

}  // namespace

void ReticleAnimation::OnFrame() {
    // With coolSpeed at its default 0 the bars would never close.
    const float t = engine::Time::deltaTime() * coolSpeed;
    Settle(top, true, startPosValue, t);
    Settle(bottom, true, -startPosValue, t);
    Settle(left, false, -startPosValue, t);
    Settle(right, false, startPosValue, t);
    // Placing comes after settling, so a shot shows at full spread for this frame; clearing the
    // flag makes one shot count once.
    if (!shot) return;
    Place(top, {0, shiftAmount});
    Place(bottom, {0, -shiftAmount});
    Place(left, {-shiftAmount, 0});
    Place(right, {shiftAmount, 0});
    shot = false;
}

}  // namespace MossgateFPS
