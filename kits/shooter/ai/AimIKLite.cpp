/*
 * Works in repeated passes over the chain, each bone removing part of the aiming error that is
 * left.
 */
#include "kits/shooter/ai/AimIKLite.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

namespace MossgateFPS {

using engine::Quaternion;
using engine::Vector3;

void AimIKLite::OnLateFrame() {
    engine::Transform* goal = target.get();
    if (goal == nullptr || aimTransform == nullptr || bones.empty()) return;
    const float n = static_cast<float>(bones.size());
    for (int pass = 0; pass < iterations; ++pass) {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            if (bones[i] == nullptr) continue;
            // The aim is measured again for each bone, because turning the previous one may have
            // moved the weapon.
            const Vector3 aim = aimTransform->rotation() * axis;
            const Vector3 toTarget = goal->position() - aimTransform->position();
            if (toTarget.sqrMagnitude() < 1e-6f) return;
            const Quaternion turn = Quaternion::FromToRotation(aim, toTarget);
            // With three bones the shares are 1/3, 2/3 and 1 of the error remaining at that
            // moment.
            const Quaternion share =
                Quaternion::Slerp(Quaternion::identity, turn, static_cast<float>(i + 1) / n);
            bones[i]->SetRotation(share * bones[i]->rotation());
        }
    }
}

}  // namespace MossgateFPS
