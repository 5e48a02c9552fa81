#pragma once
// The kit scenes' help on the HUD: every key in a panel that F1 hides and shows (desktop), and the
// passing news line with its welcome.
namespace MossgateFPS {

// `welcome` is the first news line (desktop builds add how to hide the keys).
void BuildRangeHelp(bool mobileInput, const char* welcome = "Welcome to the range");

}  // namespace MossgateFPS
