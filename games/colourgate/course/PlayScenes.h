#pragma once
// Builders of the colour-gate play scenes: the endless run and one scene per level mode.

namespace Lumora::Modules::Orbshift {

void BuildGameScene();
void BuildGameChallengeScene();
void BuildGameReservedScene();
void BuildGameCaveScene();
void BuildGameColorFlyScene();
void BuildGameSplitScene();

}  // namespace Lumora::Modules::Orbshift
