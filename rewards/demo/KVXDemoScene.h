#pragma once
// The framework's demo scene: the game data, the lucky wheel and the daily reward behind a flat
// two-page menu, with the wheel and the calendar as stacked popups.

namespace KVXDemo {

inline constexpr const char* kViewTable = "views/demo";

void BuildKVXDemoScene();

}  // namespace KVXDemo
