/*
 * Drives one bullet from launch to removal. OnStart starts the lifetime routine, the first physics
 * step applies the only push, and contacts spawn EffectDestroy without ending the flight. The
 * missing-container flag is shared by all bullets, so that warning is not repeated for each one.
 */
#include "games/train/BulletTurret.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collision.h"

namespace Rumbleton {

using namespace engine;

namespace {
bool warnedNoContainer = false;
[[maybe_unused]] const bool registered =
    Statics::Register(&warnedNoContainer, [] { warnedNoContainer = false; });
}  // namespace

void BulletTurret::OnStart() {
    StartRoutine(DestroyLater());
}

void BulletTurret::OnPhysicsStep() {
    if (pushed_) return;
    // Set before the body is looked up, so a bullet without one warns once and not at each step.
    pushed_ = true;
    if (Body3D* body = GetComponent<Body3D>()) {
        body->AddForce(transform()->forward() * ForceMove, ForceMode::Force);
    } else {
        Log::Warning("BulletTurret: no body to push");
    }
}

void BulletTurret::OnContactBegin(const Collision& collision) {
    if (!EffectDestroy) return;
    Transform* parent = nullptr;
    if (SceneObject* container = SceneObject::Find("ContainerSpaweners")) {
        parent = container->transform();
    } else {
        if (!warnedNoContainer)
            Log::Warning("BulletTurret: no \"ContainerSpaweners\"; sparks go to the scene root");
        warnedNoContainer = true;
    }
    // front() on an empty list is undefined, so a contact without points puts the spark at the
    // bullet's own position.
    const Vector3 at =
        collision.contacts.empty() ? transform()->position() : collision.contacts.front().point;
    Instantiate(EffectDestroy, at, Quaternion::identity, parent);
}

Routine BulletTurret::DestroyLater() {
    co_await Wait::Seconds(lifeTime);
    Destroy(sceneObject());
}

}  // namespace Rumbleton
