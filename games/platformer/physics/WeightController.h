#pragma once
// Weight and pushing force of a character or puzzle object, and every frame the list of touching
// objects with their force, weight and the side they touch.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "games/platformer/physics/ForceInfo.h"

namespace Tandemtrek {

class PlayerController;

class WeightController : public engine::Component {
  public:
    std::int32_t weight = 0;
    std::int32_t initialForce = 0;
    bool isPlayer = false;
    bool isBox = false;
    // Current pushing force, `initialForce` from the first frame on.
    std::int32_t force = 0;
    std::vector<ForceInfo> CurrentForceInfos;
    engine::Ref<engine::BoxCollider2D> thisCollider;
    // The character's controller when this is a character.
    engine::Ref<PlayerController> playerController;

    std::int32_t Weight() const { return weight; }
    std::int32_t InitialForce() const { return initialForce; }
    bool IsPlayer() const { return isPlayer; }
    bool IsBox() const { return isBox; }
    std::int32_t Force() const { return force; }
    void SetForce(std::int32_t value) { force = value; }
    // `force`, except 0 for a character that is not the one being controlled.
    std::int32_t InteractForce() const;
    engine::Bounds GetBounds() const;
    // Adds both amounts (negative ones take them away).
    void AddForceAndWeight(std::int32_t addedForce, std::int32_t addedWeight);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    std::string TypeName() const override { return "WeightController"; }
};

}  // namespace Tandemtrek
