/*
 * Casts two parallel rays each late frame, picks the nearer hit and fits the drawn beam to it. A
 * hit on a PlayerController also calls its PlayerSpawn. The ray direction comes from the
 * transform, so a change of direction takes effect only once UpdateLazerDirection has turned it.
 */
#include "games/platformer/platforms/LazerController.h"

#include "engine/physics2d/Physics2D.h"
#include "games/platformer/characters/PlayerController.h"
#include "games/platformer/physics/ContactClock.h"

namespace Tandemtrek {

void LazerController::UpdateLazerDirection() {
    // Right is the case that stays at 0 degrees.
    float angle = 0.0f;
    if (direction == Direction::Up) angle = 90.0f;
    if (direction == Direction::Down) angle = -90.0f;
    if (direction == Direction::Left) angle = 180.0f;
    transform()->SetEulerAngles(engine::Vector3(0, 0, angle));
}

void LazerController::OnLateFrame() {
    const ContactClock::Scope clock;
    const engine::Vector3 right3 = transform()->right();
    const engine::Vector3 up3 = transform()->up();
    const engine::Vector2 right(right3.x, right3.y);
    const engine::Vector2 up(up3.x, up3.y);
    const engine::Vector3 position = transform()->position();
    const engine::Vector2 start = engine::Vector2(position.x, position.y) - right * kBeamBack;
    // Half the width to each side: a lazerWidth of 0.3 puts the rays 0.15 above and below the
    // centre line.
    const engine::Vector2 offset = up * (lazerWidth / 2.0f);
    const engine::RayHit2D upper =
        engine::Physics2D::Raycast(start + offset, right, maxLazerLength, interactableLayers.value);
    const engine::RayHit2D lower =
        engine::Physics2D::Raycast(start - offset, right, maxLazerLength, interactableLayers.value);
    const engine::RayHit2D* hit = nullptr;
    // On equal distances the lower ray wins. With a single hit, that one is used.
    if (upper && lower)
        hit = upper.distance < lower.distance ? &upper : &lower;
    else if (upper)
        hit = &upper;
    else if (lower)
        hit = &lower;

    engine::LineRenderer* beam = lazerBeam.get();
    const engine::Vector3 beamOrigin = beam != nullptr ? beam->transform()->position() : position;
    // Full length is the result when neither ray hits.
    beamLength = maxLazerLength;
    if (hit != nullptr) {
        // Measured from the line's own origin, not from the ray start, which lies kBeamBack behind
        // the emitter.
        beamLength = engine::Vector2::Distance(hit->point, engine::Vector2(beamOrigin.x, beamOrigin.y));
        if (PlayerController* character = hit->collider->GetComponent<PlayerController>())
            character->PlayerSpawn();
    }
    if (beam != nullptr) {
        // Point 1 is written below, so the line needs at least two points.
        if (beam->positionCount() < 2) beam->SetPositionCount(2);
        beam->SetPosition(1, engine::Vector3(beamLength, 0, 0));
    }
}

}  // namespace Tandemtrek
