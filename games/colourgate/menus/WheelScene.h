#pragma once
// "OB_WheelPrize": the prize wheel with its pointer, the spin button, the countdown to the next
// spin and the result.

namespace Lumora::Modules::Orbshift {

void BuildWheelPrizeScene();

}  // namespace Lumora::Modules::Orbshift
