#pragma once
// The carry chain: an object (character or box) standing on another's top rides its carry
// container (a thin kinematic strip on the carrier's top that follows the carrier), and adds its
// force and weight to every object beneath it until it steps off.
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace Tandemtrek {

class GravityController;
class WeightController;

class CarryController : public engine::Component {
  public:
    static constexpr float checkCarrierDepth = 0.2f;
    // The longest chain walked; a longer one (or a loop) is a fault in the stage.
    static constexpr int kMaxChain = 64;

    engine::Ref<engine::Transform> carryContainer;
    engine::Ref<engine::BoxCollider2D> PlayerBlock;
    engine::Ref<CarryController> currentCarrier;
    engine::Ref<engine::BoxCollider2D> carrierCollider;
    engine::Ref<engine::Transform> originalContainer;
    engine::Ref<WeightController> weightController;
    engine::Ref<GravityController> gravityController;

    engine::Transform* CarryContainer() const { return carryContainer.get(); }
    engine::BoxCollider2D* ThisCollider() const { return thisCollider.get(); }
    bool IsBeingCarried() const { return isBeingCarried; }
    // Some carrier down the chain is a character.
    bool IsBeingCarriedByPlayer() const;

    void CheckCarrier();
    void FindNewCarrierFromList(const std::vector<engine::Collider2D*>& colliders);
    void SetCarrierIfNull(CarryController* carrier);
    void ReleaseCarrierIfHave();
    // Adds the amounts to this object and to every carrier beneath it.
    void AddForceAndWeight(std::int32_t force, std::int32_t weight);
    void UpdateCarryContainerPosition();
    // Every rider goes back under its own first parent at once, and the container is hidden.
    void RemoveCarryContainer();
    void EnablePlayerBlock(bool isEnable);
    void ChangeScale(float ratio, float minSize, float maxSize);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    std::string TypeName() const override { return "CarryController"; }

  private:
    engine::Collider2D* ContainerCollider() const;
    void IgnoreCarrier(bool ignore);

    engine::Ref<engine::BoxCollider2D> thisCollider;
    bool isBeingCarried = false;
};

}  // namespace Tandemtrek
