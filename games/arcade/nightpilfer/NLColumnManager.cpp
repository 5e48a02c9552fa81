/*
 * Lays out the child columns once, then moves them on each MovingAllColumn call and reuses those
 * that pass the left limit. The re-entry point is fixed at the start and shared by every recycled
 * column. The start platform is separate: MoveInitColumn slides it away with a tween.
 */
#include "games/arcade/nightpilfer/NLColumnManager.h"

#include <string>

#include "engine/anim/Tweens.h"

using namespace engine;

namespace Nightpilfer {

void NLColumnManager::OnStart() {
    RefreshColumns();
    const Vector3 origin = transform()->position();
    const int count = static_cast<int>(Columns.size());
    // Read before the layout below moves the columns, so the re-entry x comes from their placing
    // in the scene. Eight columns with ratio 3 use index 5; two columns give -1 and fall back to
    // the manager's position.
    const int reentry = count - ratio;
    if (count == 0) {
        lastColumnPos = origin;
    } else if (reentry < 0 || reentry >= count) {
        Log::Warning("Nightpilfer: " + std::to_string(count) +
                     " columns leave no re-entry column for ratio " + std::to_string(ratio) +
                     "; columns re-enter at the manager");
        lastColumnPos = origin;
    } else {
        lastColumnPos = Vector3(Columns[static_cast<std::size_t>(reentry)]->transform()->position().x, 0, 0);
    }

    Vector3 cursor(origin.x, origin.y, 0);
    for (const Ref<NLColumn>& column : Columns) {
        PaintRandom(column);
        const int height = RandomHeight();
        const float width = Random::Range(1.0f, MaxColumnWidth);
        const Vector3 scale = column->transform()->localScale();
        column->transform()->SetLocalScale(Vector3(width, scale.y, 0));
        // The width counts twice, in the column's offset and in the cursor's advance. From x 0
        // with spacing 15, widths 2 and 1.5 put the columns at 2 and 18.5.
        column->transform()->SetPosition(cursor + Vector3(width, static_cast<float>(height), 0));
        cursor.x += width + distanceBetweenTwoCol;
    }
}

void NLColumnManager::MovingAllColumn() {
    RefreshColumns();
    // With the manager at x 0, spacing 15 and ratio 3 the limit is -45, so a column at -45.1 is
    // recycled.
    const float limit = transform()->position().x - distanceBetweenTwoCol * static_cast<float>(ratio);
    for (const Ref<NLColumn>& column : Columns) {
        column->MovingColumn(InitMoveSpeed);
        if (column->transform()->position().x < limit) Recycle(column);
    }
}

void NLColumnManager::MoveInitColumn() {
    if (!InitColumn) {
        Log::Warning("Nightpilfer: no start platform to move");
        return;
    }
    Transform* platform = InitColumn->transform();
    // With spacing 15 the platform travels 75 units left, at a steady 7.5 per second over 10
    // seconds. It also ends at y 0 and z 0.
    const float x = platform->position().x - 5.0f * distanceBetweenTwoCol;
    TweenMove(platform, Vector3(x, 0, 0), static_cast<float>(TimeInit)).SetEase(Ease::Linear);
}

void NLColumnManager::RefreshColumns() {
    // Rebuilt from the children each time, so added or removed columns are picked up; children
    // without an NLColumn are skipped.
    Columns.clear();
    for (Transform* child : transform()->children())
        if (auto* column = child->GetComponent<NLColumn>()) Columns.emplace_back(column);
}

void NLColumnManager::Recycle(NLColumn* column) {
    PaintRandom(column);
    // The random starting width is dropped here: a recycled column has x scale 1, and just its
    // colour and height are drawn again.
    column->SetWidth(1.0f);
    column->transform()->SetPosition(lastColumnPos + Vector3(0, static_cast<float>(RandomHeight()), 0));
}

void NLColumnManager::PaintRandom(NLColumn* column) {
    if (colors.empty()) {
        if (!reportedNoColors_)
            Log::Warning("Nightpilfer: the column colour list is empty; columns keep their colour");
        reportedNoColors_ = true;
        return;
    }
    column->SetColor(colors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colors.size())))]);
}

int NLColumnManager::RandomHeight() const {
    return Random::Range(-MaxColumnHeight, MaxColumnHeight);
}

}  // namespace Nightpilfer
