/*
 * Carries a shorter progress record over to the present stage list. MapOnto looks for an earlier
 * list of the record's length, checks it with Fits, moves the entries and then fills in the added
 * stages. The record is replaced only on success.
 */
#include "games/platformer/save/EarlierStageLists.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Tandemtrek {
namespace {

// True when each index is within 0 to count - 1 and none occurs twice; a duplicate would let two
// old stages write one entry.
bool Fits(const std::vector<int>& list, std::size_t count) {
    std::vector<bool> taken(count, false);
    for (const int index : list) {
        if (index < 0 || static_cast<std::size_t>(index) >= count || taken[static_cast<std::size_t>(index)])
            return false;
        taken[static_cast<std::size_t>(index)] = true;
    }
    return true;
}

}  // namespace

bool EarlierStageLists::MapOnto(GameProgressData& record, std::size_t count) const {
    // Must come first, since the arrays are dereferenced below.
    if (!record.IsValid()) return false;
    const std::size_t length = record.UnlockedStages->size();
    if (length >= count) return false;
    for (const std::vector<int>& list : lists) {
        if (list.size() != length) continue;
        if (!Fits(list, count)) {
            engine::Log::Error("EarlierStageLists: a list of " + std::to_string(length) +
                               " stages points outside the " + std::to_string(count) + " stages; not used");
            // A bad list is skipped, and a later one of the same length may still match.
            continue;
        }
        std::vector<bool> unlocked(count, false);
        std::vector<bool> passed(count, false);
        std::vector<bool> kept(count, false);
        for (std::size_t i = 0; i < length; ++i) {
            const auto now = static_cast<std::size_t>(list[i]);
            unlocked[now] = (*record.UnlockedStages)[i];
            passed[now] = (*record.PassedStages)[i];
            kept[now] = true;
        }
        // Runs after the copy because it needs the final passed flags. With list {0, 2}, count 3
        // and passed {true, false}, stage 1 is new and becomes unlocked because stage 0 is passed.
        for (std::size_t i = 1; i < count; ++i)
            if (!kept[i]) unlocked[i] = passed[i - 1];
        record = GameProgressData(std::move(unlocked), std::move(passed));
        engine::Log::Info("EarlierStageLists: progress saved with " + std::to_string(length) +
                          " stages is moved onto the " + std::to_string(count) + " stages of this build");
        return true;
    }
    return false;
}

}  // namespace Tandemtrek
