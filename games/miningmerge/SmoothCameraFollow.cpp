/*
 * Each late frame moves the camera's height by a fraction of the remaining gap: at height 10 over
 * a point at 0, the gap is 0 + 3.5 - 10 = -6.5, and a twentieth of it brings the camera to 9.675.
 */
#include "games/miningmerge/SmoothCameraFollow.h"

namespace Digfuse {

void SmoothCameraFollow::OnLateFrame() {
    const engine::Transform* point = FirstShovel.get();
    if (point == nullptr || translationFactor == 0.0f) return;
    const engine::Vector3 at = transform()->position();
    if (at == point->position()) return;
    NewPostiion = at;
    NewPostiion.y += (point->position().y + kHeightAbove - at.y) / translationFactor;
    transform()->SetPosition(NewPostiion);
}

void SmoothCameraFollow::ChangeFirstShovel(engine::Transform* NewShovl) {
    FirstShovel = engine::Ref<engine::Transform>(NewShovl);
}

void SmoothCameraFollow::FollowIfDeeper(engine::Transform* point) {
    if (point == nullptr) return;
    const engine::Transform* current = FirstShovel.get();
    // A point at equal depth does not replace the present one.
    if (current == nullptr || current->position().y > point->position().y) ChangeFirstShovel(point);
}

}  // namespace Digfuse
