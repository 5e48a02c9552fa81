/*
 * Bounds-checked access to a collision's contact points, and the sum of their impulses as one
 * vector.
 */
#include "engine/physics3d/Collision.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

ContactPoint Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) {
        Log::Error("Collision.GetContact: index " + std::to_string(index) + " is out of range (" +
                   std::to_string(contactCount()) + " contacts).");
        return {};
    }
    return contacts[static_cast<std::size_t>(index)];
}

Vector3 Collision::impulse() const {
    Vector3 total;
    // An end event carries no contact points, so the loop adds nothing there.
    for (const ContactPoint& point : contacts) total += point.normal * point.impulse;
    return total;
}

}  // namespace engine
