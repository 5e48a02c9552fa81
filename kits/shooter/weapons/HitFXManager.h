#pragma once
// The hit effects of one shooter: one particle effect per surface moved to each hit, and a pool of
// bullet holes per surface reused in turn.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/physics3d/RayHit.h"

namespace engine {
class AudioClip;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace MossgateFPS {

class HitFXManager : public engine::Component {
  public:
    using Pool = std::vector<engine::SceneObject*>;

    engine::Template concreteHitFX;
    engine::Template woodHitFX;
    engine::Template dirtHitFX;
    engine::Template metalHitFX;
    engine::Template bloodHitFX;
    engine::ParticleSystem* objConcreteHitFX = nullptr;
    engine::ParticleSystem* objWoodHitFX = nullptr;
    engine::ParticleSystem* objDirtHitFX = nullptr;
    engine::ParticleSystem* objMetalHitFX = nullptr;
    engine::ParticleSystem* objBloodHitFX = nullptr;
    std::shared_ptr<engine::AudioClip> impactSound;
    std::vector<std::shared_ptr<engine::AudioClip>> ricochetSounds;
    int decalsPoolSizeForEachType = 0;
    engine::Template concreteDecal;
    engine::Template woodDecal;
    engine::Template dirtDecal;
    engine::Template metalDecal;
    Pool concreteDecal_pool;
    Pool woodDecal_pool;
    Pool dirtDecal_pool;
    Pool metalDecal_pool;
    // False for the player's manager: its instances live under "GamePrefab".
    bool usedByNPC = true;

    void DecalsPool();
    // The effect instance for a collider tag ("Player" counts as flesh when `playerBleeds`), or none.
    engine::ParticleSystem* EffectFor(const std::string& tag, bool playerBleeds) const;
    // The decal pool for a collider tag (concrete for any tag without its own).
    Pool& DecalPoolFor(const std::string& tag);
    // Puts the decal at `index` of the tag's pool on the hit, then moves `index` on (wrapping).
    void PlaceDecal(const std::string& tag, int& index, const engine::RayHit& hit, bool applyParent);

    void OnStart() override;
    std::string TypeName() const override { return "HitFXManager"; }

  private:
    engine::ParticleSystem* MakeEffect(const engine::Template& effect);
};

}  // namespace MossgateFPS
