/*
 * Compares transform version numbers along a parent chain, so an unchanged chain is recognised
 * without working out a pose.
 */
#include "engine/physics2d/TransformStamp.h"

#include "engine/core/Transform.h"

namespace engine {

void TransformStamp::Capture(const Transform* from, const Transform* upTo) {
    versions_.clear();
    for (const Transform* t = from; t != nullptr; t = t->parent()) {
        versions_.push_back(t->version());
        if (t == upTo) break;
    }
}

bool TransformStamp::Matches(const Transform* from, const Transform* upTo) const {
    std::size_t i = 0;
    for (const Transform* t = from; t != nullptr; t = t->parent()) {
        if (i >= versions_.size() || versions_[i] != t->version()) return false;
        ++i;
        if (t == upTo) break;
    }
    // A shorter chain than the captured one fails here, and so does an empty stamp.
    return i == versions_.size() && i > 0;
}

}  // namespace engine
