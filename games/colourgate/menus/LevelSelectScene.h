#pragma once
// "OB_SelectGameLevel": the mode screen (a tab per level mode with its progress) above the level
// select of the mode chosen last.

namespace Lumora::Modules::Orbshift {

void BuildSelectGameLevelScene();

}  // namespace Lumora::Modules::Orbshift
