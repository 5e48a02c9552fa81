/*
 * Starts both counts and the label from the object's weight, after the base class has set its
 * force. Later changes to weight do not reach the counts by themselves.
 */
#include "games/platformer/physics/ObjectWithCount.h"

namespace Tandemtrek {

void ObjectWithCount::OnStart() {
    WeightController::OnStart();
    TotalCount = weight;
    RemainingCount = weight;
    ChangeBoxNumber(weight);
}

void ObjectWithCount::ChangeBoxNumber(int number) {
    // While no label is found, each call searches again and warns.
    if (!thisText) thisText = GetComponentInChildren<engine::WorldText>(true);
    engine::WorldText* label = thisText.get();
    if (label == nullptr) {
        engine::Log::Warning("ObjectWithCount: " + sceneObject()->name + " has no label for its number");
        return;
    }
    label->text = std::to_string(number);
}

}  // namespace Tandemtrek
