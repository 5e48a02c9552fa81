#pragma once
// Surface properties of a 3D collider in contacts.
#include <string>

namespace engine {

struct PhysicsMaterial {
    std::string name;
    // Coulomb friction; a contact uses the geometric mean of both sides.
    float friction = 0.6f;
    // Restitution; a contact uses the larger of both sides.
    float bounciness = 0.0f;
};

}  // namespace engine
