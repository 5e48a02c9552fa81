/*
 * Turns the weight standing on the platform into a remaining count, and a change of that count
 * into movement. OnFrame sums the pushes, stores the result, then calls OnRemainingCountChange,
 * which picks the travel direction from the stored value. Frames without a change start no new
 * move.
 */
#include "games/platformer/carry/PlatformCountController.h"

#include <cstdlib>

#include "games/platformer/platforms/SelfMovableObject.h"

namespace Tandemtrek {

void PlatformCountController::OnCreate() {
    ObjectWithCount::OnCreate();
    moveController = GetComponent<SelfMovableObject>();
}

std::int32_t PlatformCountController::GetForceFromPlayer() {
    std::int32_t sum = 0;
    for (const ForceInfo& info : CurrentForceInfos) {
        const WeightController* other = info.Controller.get();
        if (other == nullptr || !(other->isPlayer || other->isBox)) continue;
        // Only entries with direction Up count, so a character or box touching a side adds
        // nothing.
        if (info.Direction == Direction::Up) sum += info.Weight;
    }
    return sum;
}

void PlatformCountController::OnFrame() {
    ObjectWithCount::OnFrame();
    const std::int32_t sum = GetForceFromPlayer();
    CurrentTotalForce = sum;
    // The count stops at 0: a TotalCount of 3 under weight 2 leaves 1, and under weight 5 leaves
    // 0, not -2.
    const std::int32_t remaining = std::max<std::int32_t>(TotalCount - std::abs(sum), 0);
    if (remaining != RemainingCount) {
        // Stored before the call below, because OnRemainingCountChange reads RemainingCount.
        RemainingCount = remaining;
        OnRemainingCountChange();
        ChangeBoxNumber(RemainingCount);
    }
}

void PlatformCountController::OnRemainingCountChange() {
    SelfMovableObject* move = moveController.get();
    if (move == nullptr) return;
    if (RemainingCount == 0) {
        move->StartMoveToDestination(0.0f, 0.1f);
        return;
    }
    // With canReturn false, a platform already at Pos2 stays there, while one still on its way is
    // sent back.
    if (!canReturn && move->IsAt(move->Pos2())) return;
    move->StartMoveToStart(0.0f, 0.1f);
}

}  // namespace Tandemtrek
