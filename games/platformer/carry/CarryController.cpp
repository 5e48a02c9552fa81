/*
 * Lets an object ride on another by parenting it to the carrier's container, and passes its force
 * and weight down the chain of carriers. Each physics step moves the containers to their owners,
 * then CheckCarrier keeps the current carrier or releases it and looks for a new one.
 * SetCarrierIfNull and ReleaseCarrierIfHave mirror each other: parent, ignored collisions and
 * added weight are set by one and undone by the other. The currentCarrier links form the chain,
 * which WalkChain follows downwards.
 */
#include "games/platformer/carry/CarryController.h"

#include <algorithm>
#include <vector>

#include "engine/physics2d/Physics2D.h"
#include "games/platformer/physics/ContactClock.h"
#include "games/platformer/physics/GravityController.h"
#include "games/platformer/physics/Helper.h"
#include "games/platformer/physics/WeightController.h"

namespace Tandemtrek {
namespace {

// Calls `visit` on `start` and each carrier beneath it, stopping at a loop or past the longest
// chain with one error line.
template <class Visit>
void WalkChain(CarryController* start, Visit visit) {
    // Remembers the objects already visited: if A rides B and B rides A, both are visited once and
    // the walk ends on meeting A again. A null start visits nothing, and a visitor that returns
    // false ends the walk without an error.
    std::vector<const CarryController*> visited;
    for (CarryController* at = start; at != nullptr; at = at->currentCarrier.get()) {
        if (std::find(visited.begin(), visited.end(), at) != visited.end() ||
            static_cast<int>(visited.size()) >= CarryController::kMaxChain) {
            engine::Log::Error("CarryController: the carry chain under " + start->sceneObject()->name +
                               " loops or is too long; it is cut there");
            return;
        }
        visited.push_back(at);
        if (!visit(*at)) return;
    }
}

}  // namespace

void CarryController::OnCreate() {
    weightController = GetComponent<WeightController>();
    gravityController = GetComponent<GravityController>();
    thisCollider = GetComponent<engine::BoxCollider2D>();
}

void CarryController::OnStart() {
    originalContainer = transform()->parent();
    engine::Transform* container = carryContainer.get();
    if (container == nullptr) return;
    // The container becomes a sibling of its owner, so it no longer follows by itself;
    // UpdateCarryContainerPosition has to move it.
    container->SetParent(originalContainer.get());
    container->sceneObject()->name = sceneObject()->name + "_CarryContainer";
    container->SetPosition(transform()->position());
    engine::BoxCollider2D* own = thisCollider.get();
    if (own == nullptr) return;
    // The strip and block overlap their owner's collider, so without these pairs the object could
    // collide with its own parts.
    if (engine::Collider2D* strip = ContainerCollider()) engine::Physics2D::IgnoreCollision(own, strip);
    if (engine::BoxCollider2D* block = PlayerBlock.get()) engine::Physics2D::IgnoreCollision(own, block);
}

engine::Collider2D* CarryController::ContainerCollider() const {
    const engine::Transform* container = carryContainer.get();
    return container != nullptr ? container->GetComponent<engine::Collider2D>() : nullptr;
}

bool CarryController::IsBeingCarriedByPlayer() const {
    bool found = false;
    // Starts at the carrier, not at this object, so a character does not count as carrying itself.
    // A box on a box on a character gives true.
    WalkChain(currentCarrier.get(), [&found](CarryController& carrier) {
        const WeightController* weight = carrier.weightController.get();
        found = weight != nullptr && weight->isPlayer;
        return !found;
    });
    return found;
}

void CarryController::OnFrame() {
    UpdateCarryContainerPosition();
}

void CarryController::OnPhysicsStep() {
    const ContactClock::Scope clock;
    UpdateCarryContainerPosition();
    CheckCarrier();
}

// Moving a container takes its riders along, but not the riders' own containers, so the whole
// chain below is placed again and not just this object's container.
void CarryController::UpdateCarryContainerPosition() {
    std::vector<CarryController*> chain;
    WalkChain(this, [&chain](CarryController& at) {
        chain.push_back(&at);
        return true;
    });
    // The lowest carrier first, so each container is placed after the one it rides on.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (engine::Transform* container = (*it)->carryContainer.get())
            container->SetPosition((*it)->transform()->position());
}

void CarryController::CheckCarrier() {
    const GravityController* gravity = gravityController.get();
    if (gravity == nullptr) return;
    const std::vector<engine::Collider2D*> list = gravity->CheckWhereStanding(checkCarrierDepth);
    if (const CarryController* carrier = currentCarrier.get()) {
        const engine::Collider2D* strip = carrier->ContainerCollider();
        // The current carrier is kept as long as its strip is still found below, even if another
        // carrier is touched too. This avoids releasing and attaching again at each step.
        if (strip != nullptr && std::find(list.begin(), list.end(), strip) != list.end()) return;
    }
    ReleaseCarrierIfHave();
    FindNewCarrierFromList(list);
}

void CarryController::FindNewCarrierFromList(const std::vector<engine::Collider2D*>& colliders) {
    const engine::BoxCollider2D* own = thisCollider.get();
    if (own == nullptr) return;
    for (engine::Collider2D* collider : colliders) {
        CarryController* carrier = collider->GetComponent<CarryController>();
        if (carrier == nullptr || carrier == this) continue;
        // Carriers touched at the side are passed over; only one lying beneath can be ridden. The
        // first such carrier ends the search.
        if (Helper::ContactDirectionWith(own->bounds(), collider->bounds(), checkCarrierDepth) !=
            Direction::Down)
            continue;
        SetCarrierIfNull(carrier);
        return;
    }
}

void CarryController::SetCarrierIfNull(CarryController* carrier) {
    if (carrier == nullptr || currentCarrier) return;
    // Two objects must not carry each other: their containers would be parented in a circle and
    // the force would have no lowest carrier to end at.
    if (carrier->currentCarrier.get() == this) return;
    engine::Transform* container = carrier->carryContainer.get();
    if (container == nullptr) return;
    isBeingCarried = true;
    transform()->SetParent(container);
    currentCarrier = carrier;
    carrierCollider = carrier->thisCollider;
    IgnoreCarrier(true);
    const WeightController* weight = weightController.get();
    if (weight != nullptr) carrier->AddForceAndWeight(weight->force, weight->weight);
}

void CarryController::ReleaseCarrierIfHave() {
    CarryController* carrier = currentCarrier.get();
    if (carrier == nullptr) {
        currentCarrier = nullptr;
        carrierCollider = nullptr;
        // With the carrier gone there is nothing to take weight back from. The flag tells a lost
        // carrier from never having had one, and only then is the parent restored.
        if (isBeingCarried) {
            isBeingCarried = false;
            transform()->SetParent(originalContainer.get());
        }
        return;
    }
    transform()->SetParent(originalContainer.get());
    isBeingCarried = false;
    const WeightController* weight = weightController.get();
    if (weight != nullptr) carrier->AddForceAndWeight(-weight->force, -weight->weight);
    // Must come before carrierCollider is cleared, because IgnoreCarrier finds the collider
    // through it and would otherwise leave the pair ignored.
    IgnoreCarrier(false);
    currentCarrier = nullptr;
    carrierCollider = nullptr;
}

void CarryController::IgnoreCarrier(bool ignore) {
    engine::BoxCollider2D* other = carrierCollider.get();
    if (other == nullptr) return;
    if (engine::BoxCollider2D* own = thisCollider.get())
        engine::Physics2D::IgnoreCollision(own, other, ignore);
    if (engine::BoxCollider2D* block = PlayerBlock.get())
        engine::Physics2D::IgnoreCollision(block, other, ignore);
}

// Reaches this object and each carrier below it. A rider of force 1 landing on a box that stands
// on a character passes 1 to both, and -1 to both when it leaves.
void CarryController::AddForceAndWeight(std::int32_t force, std::int32_t weight) {
    WalkChain(this, [force, weight](CarryController& at) {
        if (WeightController* controller = at.weightController.get())
            controller->AddForceAndWeight(force, weight);
        return true;
    });
}

void CarryController::RemoveCarryContainer() {
    engine::Transform* container = carryContainer.get();
    if (container == nullptr) return;
    // Releasing a rider changes its parent and shifts the child indices, so the riders are
    // collected first.
    std::vector<engine::Ref<engine::Transform>> riders;
    for (int i = 0; i < container->childCount(); ++i) riders.emplace_back(container->GetChild(i));
    for (const engine::Ref<engine::Transform>& rider : riders) {
        engine::Transform* t = rider.get();
        if (t == nullptr) continue;
        if (CarryController* carried = t->GetComponent<CarryController>()) carried->ReleaseCarrierIfHave();
        // Covers children that ReleaseCarrierIfHave did not move, such as those without a
        // CarryController; left here they would be switched off with the container.
        if (t->parent() == container) t->SetParent(originalContainer.get());
    }
    container->sceneObject()->SetActive(false);
}

void CarryController::EnablePlayerBlock(bool isEnable) {
    // BoxCountController can call this more than once a frame, so the collider is touched only
    // when its state really changes.
    if (engine::BoxCollider2D* block = PlayerBlock.get())
        if (block->enabled() != isEnable) block->SetEnabled(isEnable);
}

void CarryController::ChangeScale(float ratio, float minSize, float maxSize) {
    const engine::Vector3 scale = transform()->localScale();
    // The scale is a divisor below, so 0 must be turned away here.
    if (scale.x <= 0.0f) {
        engine::Log::Warning("CarryController: " + sceneObject()->name + " has a scale of " +
                             std::to_string(scale.x) + "; its size is left alone");
        return;
    }
    const float s = std::clamp(scale.x * ratio, minSize, maxSize);
    // The change after clamping, which may differ from ratio: scale 1 with ratio 3 and maxSize 2
    // gives 2. minSize must not exceed maxSize, as std::clamp requires.
    const float change = s / scale.x;
    transform()->SetLocalScale(engine::Vector3(s, s, scale.z));
    engine::Transform* container = carryContainer.get();
    if (container == nullptr) return;
    container->SetLocalScale(engine::Vector3(s, s, container->localScale().z));
    for (int i = 0; i < container->childCount(); ++i) {
        engine::Transform* rider = container->GetChild(i);
        const engine::Vector3 own = rider->localScale();
        // Cancels the container's new scale so that riders keep their size: with a change of 2, a
        // rider at 1 goes to 0.5, and 2 times 0.5 is 1 again.
        rider->SetLocalScale(engine::Vector3(own.x / change, own.y / change, own.z));
    }
}

}  // namespace Tandemtrek
