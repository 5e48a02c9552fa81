/*
 * Gives range-checked access to the contact points of a collision; a bad index, negative ones
 * included, logs an error and yields a default-constructed point.
 */
#include "engine/physics2d/Collision2D.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

ContactPoint2D Collision2D::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) {
        Log::Error("Collision2D.GetContact: index " + std::to_string(index) + " is out of range (" +
                   std::to_string(contactCount()) + " contacts).");
        return {};
    }
    return contacts[static_cast<std::size_t>(index)];
}

}  // namespace engine
