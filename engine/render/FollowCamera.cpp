/*
 * Keeps a shared list of enabled follow rigs and moves their cameras once per UpdateAll. Each rig
 * adds its offset to the target's position, passes the result through its extensions and writes
 * only the position, leaving rotation alone.
 */
#include "engine/render/FollowCamera.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

std::vector<Ref<FollowCamera>>& FollowCamera::Active() {
    static std::vector<Ref<FollowCamera>> active;
    return active;
}

void FollowCamera::OnEnabled() {
    Active().emplace_back(this);
}

void FollowCamera::OnDisabled() {
    auto& active = Active();
    // References whose rig is gone are dropped in the same pass.
    active.erase(std::remove_if(active.begin(), active.end(),
                                [this](const Ref<FollowCamera>& rig) { return rig.get() == this || !rig; }),
                 active.end());
}

void FollowCamera::UpdateRig() {
    const Transform* target = Follow.get();
    Camera* camera = output ? output.get() : Camera::main();
    if (target == nullptr || camera == nullptr) return;
    Vector3 raw = target->position() + followOffset;
    for (FollowCameraExtension* extension : sceneObject()->GetComponents<FollowCameraExtension>())
        if (extension->enabled()) extension->OnBodyStage(*this, raw);
    camera->transform()->SetPosition(raw);
}

void FollowCamera::UpdateAll() {
    std::erase_if(Active(), [](const Ref<FollowCamera>& rig) { return !rig; });
    // The loop runs on a copy because an extension may enable or disable rigs, which changes the
    // list. Each rig is therefore checked again before use.
    const std::vector<Ref<FollowCamera>> rigs = Active();
    for (const Ref<FollowCamera>& rig : rigs)
        if (FollowCamera* r = rig.get(); r != nullptr && r->isActiveAndEnabled()) r->UpdateRig();
}

}  // namespace engine
