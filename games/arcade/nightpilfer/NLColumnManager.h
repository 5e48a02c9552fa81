#pragma once
// The row of columns: lays its child columns out at random widths and heights on its first frame,
// slides them every frame of a run and sends each one that left the screen back to the re-entry
// point with a new colour and height.
#include <vector>

#include "engine/core/Engine.h"
#include "games/arcade/nightpilfer/NLColumn.h"
#include "games/arcade/nightpilfer/NLLoopingBackground.h"

namespace Nightpilfer {

class NLColumnManager : public engine::Component {
  public:
    // Held for the scene; no code uses it.
    engine::Ref<NLLoopingBackground> Background;
    // The columns among the children, refreshed before each move.
    std::vector<engine::Ref<NLColumn>> Columns;
    std::vector<engine::Color> colors;
    // Current column speed (units per second, leftward when positive).
    float InitMoveSpeed = -0.08f;
    // Subtracted from the speed at every scoring jump.
    float DeltaSpeed = -0.001f;
    // Seconds of the start platform's move.
    int TimeInit = 10;
    float MaxColumnWidth = 2.5f;
    int MaxColumnHeight = 5;
    // The start platform.
    engine::Ref<NLColumn> InitColumn;
    // Where a recycled column re-enters.
    engine::Vector3 lastColumnPos = engine::Vector3::zero;
    float distanceBetweenTwoCol = 15.0f;
    // A column this many spacings left of the manager is recycled.
    int ratio = 3;

    void OnStart() override;
    void MovingAllColumn();
    void MoveInitColumn();

    std::string TypeName() const override { return "NLColumnManager"; }

  private:
    void RefreshColumns();
    void Recycle(NLColumn* column);
    // A random colour from `colors` on both blocks; an empty list is reported once and skipped.
    void PaintRandom(NLColumn* column);
    int RandomHeight() const;

    // The empty colour list has been reported.
    bool reportedNoColors_ = false;
};

}  // namespace Nightpilfer
