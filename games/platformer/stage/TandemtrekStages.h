#pragma once
// The puzzle stages after the practice stage, each a template placed as one object holding its
// ground, pieces, key, door and players manager.
#include "engine/core/Template.h"

namespace engine {
class SceneObject;
}

namespace Tandemtrek {

// A counted box moved by a character carrying a partner, a row of boxes in a low corridor, a box
// dropped from a shelf as a step.
engine::SceneObject* BuildStage2();
engine::Template Stage2Template();
// A count-2 platform, a two-button platform held by a box and a character, three coins for the key.
engine::SceneObject* BuildStage3();
engine::Template Stage3Template();
// Three characters: a shuttle over spikes, a jump pad, blinking steps, a step-on lift that returns.
engine::SceneObject* BuildStage4();
engine::Template Stage4Template();
// Lasers stopped by a box and by shields, a shrinking button before a low gap, a forbidden button.
engine::SceneObject* BuildStage5();
engine::Template Stage5Template();

}  // namespace Tandemtrek
