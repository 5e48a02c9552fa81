/*
 * Gives each Object a process-unique id and a slot in a shared table, through which handles are
 * turned back into pointers. Freed slots are reused, last freed first. Nothing here takes a lock,
 * so threads must not use the table concurrently while objects are created or destroyed.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

std::int64_t nextInstanceId = 1;

}  // namespace

HandleTable::Id HandleTable::Acquire(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void HandleTable::Release(Id id) {
    auto& slots = Slots();
    // A stale or default Id is ignored, so releasing twice cannot put a slot on the free list
    // twice.
    if (id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    slots[id.index].object = nullptr;
    // Outdates existing handles before reuse: {3, 1} stops matching once slot 3 is at generation
    // 2.
    ++slots[id.index].generation;
    FreeSlots().push_back(id.index);
}

Object* HandleTable::Resolve(Id id) {
    const auto& slots = Slots();
    if (id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

Object::Object() : instanceId_(nextInstanceId++), handle_(HandleTable::Acquire(this)) {}

// Runs after the derived destructors, so handles still resolve during those.
Object::~Object() { HandleTable::Release(handle_); }

}  // namespace engine
