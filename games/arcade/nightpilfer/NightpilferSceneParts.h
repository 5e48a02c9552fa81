#pragma once
// The pieces the column game's scene builder puts together: the thief with its skeleton and
// effects, the sound list, the night backdrop and the screens.
#include "engine/core/Engine.h"

namespace Nightpilfer {

class NLAudioManager;
class NLGameManager;
class NLPlayer;
class UIManager;
class NLCameraPlay;

// The thief standing at `position`, with its body, skeleton, animation switcher and particles.
NLPlayer* BuildThief(const engine::Vector3& position);
// The sound manager with the game's seven keys.
NLAudioManager* BuildSounds();
// Sky, moon, stars and the two drifting skyline layers.
void BuildBackdrop();
// The canvas with the playing, pause and lose panels, and the score keeper after it.
UIManager* BuildScreens(NLGameManager* manager, NLCameraPlay* camera);

}  // namespace Nightpilfer
