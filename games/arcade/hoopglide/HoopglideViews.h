#pragma once
// The hoop game's view templates, registered at the paths its address table names.
namespace Hoopglide {

// Resource path of the game's view address table.
inline constexpr const char* kViewTable = "views/hoopglide";

// Puts a fresh template of every view at its address (run by each build of the scene).
void RegisterHoopglideViews();

}  // namespace Hoopglide
