/*
 * Moves the object between a platform's transform and the parent recorded in OnCreate, leaving the
 * hierarchy alone when nothing would change.
 */
#include "games/platformer/carry/StickyObject.h"

namespace Tandemtrek {

void StickyObject::OnCreate() {
    originalParent = transform()->parent();
}

void StickyObject::SetParent(engine::Transform* parent) {
    if (transform()->parent() != parent) transform()->SetParent(parent);
}

void StickyObject::ReleaseParent(engine::Transform* parent) {
    // A late release from a platform it has already left must not pull it off its new one.
    if (parent != nullptr && transform()->parent() != parent) return;
    engine::Transform* back = originalParent.get();
    if (transform()->parent() != back) transform()->SetParent(back);
}

}  // namespace Tandemtrek
