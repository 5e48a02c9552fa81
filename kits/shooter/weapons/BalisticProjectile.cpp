/*
 * Flies one pooled bullet from launch to hit. Switching it on gives the push and marks the start
 * of the path, each frame then casts a line from the last position to the present one, and
 * switching it off clears what the next flight must not inherit. The launcher has to place and
 * turn it before activating it.
 */
#include "kits/shooter/weapons/BalisticProjectile.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"
#include "kits/shooter/weapons/Weapon.h"

namespace MossgateFPS {

// VelocityChange adds to the present velocity, so the bullet must arrive here at rest.
void BalisticProjectile::OnEnabled() {
    if (auto* body = GetComponent<engine::Body3D>())
        body->AddForce(transform()->forward() * initialVelocity, engine::ForceMode::VelocityChange);
    lastPosition = transform()->position();
}

void BalisticProjectile::OnFrame() {
    time += engine::Time::deltaTime();
    const engine::Vector3 now = transform()->position();
    // At 360 units a second a 0.02 second frame covers 7.2 units, all of it tested by this one
    // line.
    const engine::RayHit hit = engine::Physics3D::Linecast(
        lastPosition, now, engine::Physics3D::kDefaultRayLayers, engine::TriggerQuery::Skip);
    if (hit) {
        if (weapon) weapon->ApplyHit(hit);
        sceneObject()->SetActive(false);
        return;
    }
    lastPosition = now;
    if (time > livingTime) sceneObject()->SetActive(false);
}

void BalisticProjectile::OnDisabled() {
    // Without this reset a reused bullet would start with its old speed and age.
    time = 0;
    if (auto* body = GetComponent<engine::Body3D>()) {
        body->SetVelocity(engine::Vector3::zero);
        body->SetAngularVelocity(engine::Vector3::zero);
    }
    transform()->SetPosition(engine::Vector3::zero);
}

}  // namespace MossgateFPS
