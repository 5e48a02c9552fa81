/*
 * Records the version of each transform on the way up, then repeats the same walk to compare. A
 * parent's move shows only in the parent's own entry, so the whole chain is needed.
 */
#include "engine/core/TransformStamp.h"

#include "engine/core/Transform.h"

namespace engine {

void TransformStamp::Capture(const Transform* from, const Transform* upTo) {
    count_ = 0;
    deeper_.clear();
    for (const Transform* t = from; t != nullptr; t = t->parent()) {
        if (count_ < kInline)
            near_[count_] = t->version();
        else
            deeper_.push_back(t->version());
        ++count_;
        if (t == upTo) break;
    }
}

bool TransformStamp::Matches(const Transform* from, const Transform* upTo) const {
    std::size_t i = 0;
    for (const Transform* t = from; t != nullptr; t = t->parent()) {
        if (i >= count_) return false;
        const std::uint64_t seen = i < kInline ? near_[i] : deeper_[i - kInline];
        if (seen != t->version()) return false;
        ++i;
        if (t == upTo) break;
    }
    // The count check catches a chain that has become shorter; i > 0 makes a null start a
    // mismatch.
    return i == count_ && i > 0;
}

}  // namespace engine
