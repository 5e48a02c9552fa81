/*
 * Attaches a StickyObject while it touches the platform's top and hands it back when contact ends.
 * The check repeats on every stay event, so an object that slides from the side onto the top is
 * still picked up.
 */
#include "games/platformer/carry/StickyPlatform.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "games/platformer/carry/StickyObject.h"
#include "games/platformer/physics/Helper.h"

namespace Tandemtrek {

void StickyPlatform::OnContactStay2D(const engine::Collision2D& collision) {
    if (!IsEnable || collision.collider == nullptr || collision.otherCollider == nullptr) return;
    StickyObject* sticky = collision.collider->GetComponent<StickyObject>();
    if (sticky == nullptr) return;
    if (Helper::ContactDirectionWith(collision.otherCollider->bounds(), collision.collider->bounds(),
                                     0.05f) != Direction::Up)
        return;
    sticky->SetParent(transform());
}

// IsEnable is not checked here, so an object attached before riding was switched off is still
// released. ReleaseParent ignores the call if the object now has another parent.
void StickyPlatform::OnContactEnd2D(const engine::Collision2D& collision) {
    if (collision.collider == nullptr) return;
    if (StickyObject* sticky = collision.collider->GetComponent<StickyObject>())
        sticky->ReleaseParent(transform());
}

}  // namespace Tandemtrek
