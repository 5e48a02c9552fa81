#pragma once
// Block: one cell of the dig wall, added by the wall's builder. Every shovel that runs into it costs
// both of them health (the shovel is paid coins for the hit); a weakened block shows its crack and a
// spent one breaks: its brick set plays, the camera may follow it down, a pooled burst in its own
// texture takes its place, a spare shovel inside is freed, and the block hides.
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics3d/Collision.h"
#include "games/miningmerge/CrackEffect.h"

namespace Digfuse {

class SmoothCameraFollow;

class Block : public engine::Component {
  public:
    float Health = 0.0f;
    float NowHealth = 0.0f;
    float Damage = 0.0f;
    float CrackValue = 1.0f;
    engine::Ref<SmoothCameraFollow> cameraFolloe;
    bool IsToolBlock = false;
    engine::Ref<CrackEffect> crackEffect;
    // Empty: the break plays no brick set.
    std::string BlockSound;

    void OnStart() override;
    void OnContactBegin(const engine::Collision& collision) override;

    // Sets the full and remaining health and the damage dealt (half the health).
    void SetHealth(float health);

  private:
    void Break();
};

}  // namespace Digfuse
