/*
 * Ends a dispatch by emptying its block list, and adds objects to it only while dispatching.
 */
#include "engine/core/ContactDelivery.h"

namespace engine {

void ContactDelivery::EndDispatch() {
    dispatching_ = false;
    blocked_.clear();
}

void ContactDelivery::NoteDeactivated(const SceneObject* object) {
    if (dispatching_ && object != nullptr) blocked_.insert(object->GetInstanceID());
}

}  // namespace engine
