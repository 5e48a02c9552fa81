#pragma once
// A column the thief runs on: a cap that counts as ground and a body whose sides kill.
#include "engine/core/Engine.h"
#include "games/arcade/nightpilfer/NLBlock.h"

namespace Nightpilfer {

class NLColumn : public engine::Component {
  public:
    engine::Ref<NLBlock> Top;
    engine::Ref<NLBlock> Bot;
    // Position on the column's first frame.
    engine::Vector3 startPos = engine::Vector3::zero;

    void OnStart() override;
    // Moves left by `moveSpeed` per second (a negative speed moves it right).
    void MovingColumn(float moveSpeed);
    // Width as an x scale; the depth scale is set to 0.
    void SetWidth(float scaleX);
    // Both blocks take `color`.
    void SetColor(const engine::Color& color);

    std::string TypeName() const override { return "NLColumn"; }
};

}  // namespace Nightpilfer
