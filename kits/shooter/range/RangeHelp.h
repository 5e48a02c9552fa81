#pragma once
// The range's help on the HUD: every key in a panel that F1 hides and shows (desktop), and the
// passing news line with its welcome.
namespace MossgateFPS {

void BuildRangeHelp(bool mobileInput);

}  // namespace MossgateFPS
