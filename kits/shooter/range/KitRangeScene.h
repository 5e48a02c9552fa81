#pragma once
// The kit's test range: an 80 m square of flat colours with a tower up a ramp, a ledge, a low
// tunnel, a pond, a corner wall, a medkit on a table and a lever booth, and the player on the pad.

namespace MossgateFPS {

void BuildKitRange();
// The same range with the touch controls.
void BuildKitRangeTouch();

}  // namespace MossgateFPS
