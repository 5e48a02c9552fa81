#pragma once
// CameraTilt: flattens the main camera's look as it eases down into the wall. On the board it looks
// steeply down at the slots; from the wall's top row down it looks nearly level, so the digging rows
// sit in the middle of the screen, below the coin box, the buttons and the level label.
#include "engine/core/Engine.h"

namespace Digfuse {

class CameraTilt : public engine::Component {
  public:
    // The look down (degrees) at the board's height and from the dig's first height on.
    float boardHeight = 8.0f;
    float boardPitch = 28.0f;
    float digHeight = 2.5f;
    float digPitch = 5.0f;

    void OnLateFrame() override;
    // The look down at camera height `y`: eased from the board's to the dig's between the two heights.
    float PitchAt(float y) const;
};

}  // namespace Digfuse
