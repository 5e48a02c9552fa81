/*
 * Eases this object's local pose toward a lean target. Aim turns the keys and a sideways ray into
 * that target without changing anything, and OnFrame moves a step toward it. leanCurrentAngle and
 * velocity carry the motion from frame to frame, and both local position and rotation are
 * overwritten each frame.
 */
#include "kits/shooter/player/Lean.h"

#include "engine/anim/Animator.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Scalar.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "kits/shooter/player/InputManager.h"
#include "kits/shooter/weapons/Weapon.h"
#include "kits/shooter/weapons/WeaponManager.h"

namespace MossgateFPS {

void Lean::OnStart() {
    weaponManager = engine::FindFirst<WeaponManager>();
}

Lean::Target Lean::Aim() const {
    Target target;
    const InputManager* input = engine::FindFirst<InputManager>();
    // The default target is upright and centred, so touch input or a missing InputManager brings
    // the view back to rest.
    if (!input || InputManager::useMobileInput) return target;
    // With both keys held, left wins.
    if (engine::Input::GetKey(input->LeanLeft))
        target.side = -1;
    else if (engine::Input::GetKey(input->LeanRight))
        target.side = 1;
    if (target.side == 0) return target;
    const engine::Vector3 direction = transform()->right() * static_cast<float>(target.side);
    const engine::RayHit hit =
        engine::Physics3D::Raycast(transform()->position(), direction, checkCollisionDistance,
                                   engine::Physics3D::kDefaultRayLayers, engine::TriggerQuery::Skip);
    const float sign = static_cast<float>(target.side);
    if (!hit.collider) {
        target.angle = -sign * maxAngle;
        target.x = sign * leanPositionShift;
    } else {
        // A wall cuts the tilt to a third and ties the shift to the gap: a hit at 0.06 gives 10
        // degrees and 0.04, against 30 degrees and 0.1 in the open.
        target.angle = -sign * maxAngle / 3;
        target.x = sign * hit.distance / 1.5f;
    }
    return target;
}

void Lean::OnFrame() {
    const Target target = Aim();
    if (additionalWeaponsAnimator) {
        // The lean animation needs a weapon in hand that is not being aimed; the view itself leans
        // regardless.
        const bool armed =
            weaponManager && weaponManager->activeWeapon && !weaponManager->activeWeapon->setAim;
        additionalWeaponsAnimator->SetBool("LeanLeft", target.side < 0 && armed);
        additionalWeaponsAnimator->SetBool("LeanRight", target.side > 0 && armed);
    }
    const float dt = target.side == 0 ? engine::Time::deltaTime() : engine::Time::smoothDeltaTime();
    // At 80 degrees per second a full 30 degree lean takes about 0.375 s.
    leanCurrentAngle = engine::math::MoveTowardsAngle(leanCurrentAngle, target.angle, leanRotationSpeed * dt);
    transform()->SetLocalPosition(
        engine::Vector3::SmoothDamp(transform()->localPosition(), engine::Vector3(target.x, 0, 0), velocity,
                                    leanPositionSpeed * engine::Time::smoothDeltaTime(),
                                    engine::math::Infinity, engine::Time::deltaTime()));
    transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, leanCurrentAngle));
}

}  // namespace MossgateFPS
