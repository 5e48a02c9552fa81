/*
 * Keeps the reset callbacks in one list built on first use, so static initialisers in other source
 * files can register in whichever order they run.
 */
#include "engine/core/Statics.h"

#include <vector>

namespace engine {
namespace {

struct Entry {
    const void* key;
    std::function<void()> reset;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

bool Statics::Register(const void* key, std::function<void()> reset) {
    for (const auto& e : Entries())
        if (e.key == key) return true;
    Entries().push_back({key, std::move(reset)});
    return true;
}

void Statics::ResetAll() {
    // Runs over a copy, so a reset that registers another entry cannot invalidate the loop.
    const auto entries = Entries();
    for (const auto& e : entries) e.reset();
}

}  // namespace engine
