/*
 * A block loses health to each shovel that hits it and wears the shovel down in return. While
 * health remains, only the crack picture changes; at zero or below the block breaks, with sound,
 * camera move, burst and tool release, and is switched off.
 */
#include "games/miningmerge/Block.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "games/miningmerge/Monster.h"
#include "games/miningmerge/ObjectPooler.h"
#include "games/miningmerge/SmoothCameraFollow.h"
#include "games/miningmerge/SoundManager.h"
#include "games/miningmerge/ToolBlock.h"

namespace Digfuse {

void Block::SetHealth(float health) {
    Health = health;
    NowHealth = health;
    // Each hit costs the shovel half the block's full health, however worn the block is.
    Damage = health * 0.5f;
}

void Block::OnStart() {
    cameraFolloe = engine::Ref<SmoothCameraFollow>(engine::FindFirst<SmoothCameraFollow>());
}

void Block::OnContactBegin(const engine::Collision& collision) {
    engine::SceneObject* other = collision.sceneObject;
    if (other == nullptr || other->tag != "Shovel") return;
    Monster* shovel = other->GetComponent<Monster>();
    if (SoundManager::instance != nullptr) SoundManager::instance->Play("Tool");
    if (shovel != nullptr) {
        NowHealth -= static_cast<float>(shovel->damage);
        // The cast drops the fraction: a block of health 5 has a Damage of 2.5 and takes 2.
        shovel->decrease_health(static_cast<int>(Damage));
    }
    if (NowHealth > 0.0f) {
        if (CrackEffect* crack = crackEffect.get()) {
            // This is the share of health left, so 7 of 10 gives 0.7; the test avoids dividing by
            // zero.
            CrackValue = Health > 0.0f ? NowHealth / Health : 0.0f;
            crack->SetCrackProgress(CrackValue);
        }
        return;
    }
    Break();
}

void Block::Break() {
    if (SoundManager::instance != nullptr && !BlockSound.empty())
        SoundManager::instance->PlayBricksSound(BlockSound);
    if (SmoothCameraFollow* camera = cameraFolloe.get()) camera->FollowIfDeeper(transform());
    if (ObjectPooler* pool = ObjectPooler::SharedInstance) {
        // The pool may have nothing to give, in which case the block breaks without a burst.
        if (engine::SceneObject* burst = pool->GetPooledObject()) {
            burst->transform()->SetPosition(transform()->position());
            const auto* mesh = sceneObject()->GetComponentInChildren<engine::MeshRenderer>();
            // The burst takes on the block's own texture, and does so before it is switched on.
            if (auto* particles = burst->GetComponentInChildren<engine::ParticleSystem>(true);
                particles != nullptr && mesh != nullptr)
                particles->material.SetTexture(engine::Material::kMainTex,
                                               mesh->material.GetTexture(engine::Material::kMainTex));
            burst->SetActive(true);
        }
    }
    if (IsToolBlock)
        if (ToolBlock* tool = GetComponent<ToolBlock>()) tool->Relese();
    if (CrackEffect* crack = crackEffect.get()) crack->sceneObject()->SetActive(false);
    // Comes last, after the steps that read the block's position and mesh. The object is switched
    // off, not destroyed.
    sceneObject()->SetActive(false);
}

}  // namespace Digfuse
