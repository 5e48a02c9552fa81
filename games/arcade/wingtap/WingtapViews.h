#pragma once
// The pipes game's view templates, registered at the paths of its view address table.
namespace Wingtap {

// Resource path of the game's view address table.
inline constexpr const char* kViewTable = "views/wingtap";

void RegisterWingtapViews();

}  // namespace Wingtap
