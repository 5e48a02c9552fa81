/*
 * Builds and hands out the hit effects and bullet holes of one shooter. OnStart fills a pool of
 * inactive decals per surface and makes one instance of each particle effect; afterwards shooters
 * ask for an effect or a hole by the tag of the collider they struck. The caller keeps the running
 * index of each pool, so PlaceDecal only borrows and advances it.
 */
#include "kits/shooter/weapons/HitFXManager.h"

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "kits/shooter/weapons/Pools.h"

namespace MossgateFPS {

namespace {

// Holes sit a little off the surface so they never fight with it for depth.
constexpr float kDecalLift = 0.025f;

}  // namespace

// Fills the four pools from one table, so a new surface needs a row here as well as a branch in
// DecalPoolFor. A surface without a template gets its container but an empty pool, which
// PlaceDecal skips.
void HitFXManager::DecalsPool() {
    struct Kind {
        const engine::Template* decal;
        Pool* pool;
        const char* container;
    };
    const Kind kinds[] = {{&concreteDecal, &concreteDecal_pool, "decalsPool_concrete"},
                          {&woodDecal, &woodDecal_pool, "decalsPool_wood"},
                          {&dirtDecal, &dirtDecal_pool, "decalsPool_dirt"},
                          {&metalDecal, &metalDecal_pool, "decalsPool_metal"}};
    for (const Kind& kind : kinds) {
        kind.pool->clear();
        // An NPC's holes go into a container of their own, outside the player's rig.
        engine::Transform* parent = usedByNPC ? engine::SceneObject::Create(kind.container)->transform()
                                              : Pools::Container(kind.container);
        if (!*kind.decal) continue;
        for (int i = 0; i < decalsPoolSizeForEachType; ++i) {
            engine::SceneObject* decal = engine::Instantiate(*kind.decal, parent);
            decal->SetActive(false);
            kind.pool->push_back(decal);
        }
    }
}

// Gives null for an empty template, so whoever takes an effect from EffectFor must check it.
engine::ParticleSystem* HitFXManager::MakeEffect(const engine::Template& effect) {
    if (!effect) return nullptr;
    engine::SceneObject* instance = engine::Instantiate(effect);
    if (!usedByNPC) instance->transform()->SetParent(Pools::Root(), true);
    return instance->GetComponentInChildren<engine::ParticleSystem>(true);
}

void HitFXManager::OnStart() {
    DecalsPool();
    objConcreteHitFX = MakeEffect(concreteHitFX);
    objWoodHitFX = MakeEffect(woodHitFX);
    objDirtHitFX = MakeEffect(dirtHitFX);
    objMetalHitFX = MakeEffect(metalHitFX);
    objBloodHitFX = MakeEffect(bloodHitFX);
}

engine::ParticleSystem* HitFXManager::EffectFor(const std::string& tag, bool playerBleeds) const {
    if (tag == "Wood") return objWoodHitFX;
    if (tag == "Dirt") return objDirtHitFX;
    if (tag == "Metal") return objMetalHitFX;
    // Flesh has an effect of its own but no decal pool: DecalPoolFor answers it with concrete.
    if (tag == "Flesh" || (playerBleeds && tag == "Player")) return objBloodHitFX;
    return objConcreteHitFX;
}

HitFXManager::Pool& HitFXManager::DecalPoolFor(const std::string& tag) {
    if (tag == "Wood") return woodDecal_pool;
    if (tag == "Dirt") return dirtDecal_pool;
    if (tag == "Metal") return metalDecal_pool;
    return concreteDecal_pool;
}

void HitFXManager::PlaceDecal(const std::string& tag, int& index, const engine::RayHit& hit,
                              bool applyParent) {
    Pool& pool = DecalPoolFor(tag);
    if (pool.empty()) return;
    // The index comes from the caller and may not fit this pool, so anything out of range starts
    // again at the first hole.
    if (index < 0 || index >= static_cast<int>(pool.size())) index = 0;
    engine::SceneObject* decal = pool[static_cast<std::size_t>(index)];
    decal->SetActive(true);
    engine::Transform* t = decal->transform();
    t->SetPosition(hit.point + hit.normal * kDecalLift);
    // Turns the decal's back along the surface normal, so its forward axis points into the
    // surface.
    t->SetRotation(engine::Quaternion::FromToRotation(-engine::Vector3::forward, hit.normal));
    if (applyParent && hit.collider) t->SetParent(hit.collider->transform(), true);
    // With 3 decals, index 2 uses the last one and goes back to 0, so the next hit moves the
    // oldest hole.
    index = (index + 1) % static_cast<int>(pool.size());
}

}  // namespace MossgateFPS
