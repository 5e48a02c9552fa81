#pragma once
// What strike and area damage reaches on a struck object: a destructible prop, the player, a
// soldier's hit zone, a soldier, a zombie. A receiver the object lacks is skipped, and so is a hit
// zone without its soldier.
#include <vector>

namespace engine {
class Collider;
class SceneObject;
class Transform;
struct Vector3;
}  // namespace engine

namespace MossgateFPS::HitReceivers {

// A destructible prop loses `damage` health.
void DamageProp(engine::SceneObject* struck, float damage);
// The player loses the whole part of `damage` straight from health (no flash); true when it was one.
bool DamagePlayer(engine::SceneObject* struck, float damage);
// A bullet or knife on a soldier's hit zone: the zone's share of `damage` reaches its soldier.
void HitZone(engine::SceneObject* struck, int damage, engine::Transform* sender);
// A bullet or knife on a zombie, or on a part of one.
void HitZombie(engine::SceneObject* struck, int damage);
// An explosion: each collider caught in it, in turn (an object with several colliders in range is
// struck once per collider): a soldier and a zombie take the whole part of `damage` (the soldier
// from `sender`), a prop all of it, the player the whole part straight from health, and bodies are
// pushed away from `forceFrom`.
void Blast(const std::vector<engine::Collider*>& caught, const engine::Vector3& forceFrom, float radius,
           float damage, float force, engine::Transform* sender);

}  // namespace MossgateFPS::HitReceivers
