#pragma once
// The kit's menu: play the range, choose the window size, forget every level's changes, or quit.
namespace MossgateFPS {

void BuildKitMenu();

}  // namespace MossgateFPS
