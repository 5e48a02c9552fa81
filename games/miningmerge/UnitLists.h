#pragma once
// UnitLists: the list steps both sides share: a random living unit, replacing and removing entries.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace Digfuse::UnitLists {

template <class T>
T* RandomOf(const std::vector<engine::Ref<T>>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].get();
}

template <class T>
void Change(std::vector<engine::Ref<T>>& list, T* from, T* to) {
    for (auto& entry : list) {
        if (entry.get() == from) {
            entry = engine::Ref<T>(to);
            return;
        }
    }
}

// Removes the first entry equal to `unit`; with `logPassed`, every entry passed over logs "none".
template <class T>
void Remove(std::vector<engine::Ref<T>>& list, T* unit, bool logPassed) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == unit) {
            list.erase(it);
            return;
        }
        if (logPassed) engine::Log::Info("none");
    }
}

}  // namespace Digfuse::UnitLists
