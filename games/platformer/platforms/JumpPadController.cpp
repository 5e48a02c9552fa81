/*
 * Throws a body upward when it touches the pad from above. OnStart stores the pad's bounds once,
 * and each overlap is tested against that stored copy.
 */
#include "games/platformer/platforms/JumpPadController.h"

#include <cmath>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "games/platformer/physics/Helper.h"
#include "games/platformer/sound/AudioManager.h"

namespace Tandemtrek {

void JumpPadController::OnStart() {
    if (const auto* collider = GetComponent<engine::Collider2D>()) thisBounds = collider->bounds();
}

float JumpPadController::LaunchSpeed() const {
    // The root of height times 60: a jumpHeight of 3 gives sqrt(3.5 * 60), about 14.5.
    return std::sqrt((static_cast<float>(jumpHeight) + 0.5f) * 60.0f);
}

void JumpPadController::OnOverlapBegin2D(engine::Collider2D* other) {
    if (other == nullptr) return;
    if (Helper::ContactDirectionWith(thisBounds, other->bounds(), 0.5f) != Direction::Up) return;
    engine::Body2D* body = other->attachedBody();
    if (body == nullptr) return;
    // Sideways speed is kept, while the vertical speed is replaced, so the fall speed doesn't
    // change the launch.
    body->SetVelocity(engine::Vector2(body->velocity().x, LaunchSpeed()));
    PlaySound("Jump High");
}

}  // namespace Tandemtrek
