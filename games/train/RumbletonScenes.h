#pragma once
// The train game's three scenes: its menu (build index 20), the loading scene with its ad (21) and
// the play scene (22, where the loading scene looks for it).
namespace Rumbleton {

void BuildMainMenuRumbleton();
void BuildLoadingScreenRumbleton();
void BuildGamePlayRumbleton();

// Logs an error when the scene table does not hold the play scene at the index the menu stores;
// true when it does.
bool CheckPlaySceneIndex();

}  // namespace Rumbleton
