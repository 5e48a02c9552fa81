#pragma once
// Every object template of the colour-gate play scenes: the course sections of each mode, the fly
// mode's obstacle piece, the finish sections and the effects. Made once per app run.
#include <memory>

#include "engine/core/Engine.h"
#include "games/colourgate/course/Spawn.h"

namespace engine {
class AudioClip;
}

namespace Lumora::Modules::Orbshift {

struct SectionTemplates {
    // A turning ring of four colours with a star inside and a colour switch above.
    Spawn ringGate;
    Spawn ringGateFast;
    // A turning cross beside the path, sweeping each colour across it.
    Spawn crossGate;
    // A band of colours sliding sideways.
    Spawn barGate;
    // The line that ends an upward or downward level.
    Spawn finishLine;
    // The upright line that ends a fly level.
    Spawn finishWall;
    // A column with a gap of the ball's colour.
    Spawn flyWall;
    Spawn flyWallTight;
    // Piled above and below a fly column.
    Spawn flyObstacle;
    // A block in the middle (split the balls) and blocks at both sides (keep them together).
    Spawn splitCenter;
    Spawn splitSides;
    // An empty piece the course grows from.
    engine::Template startSection;
    engine::Template ballBurst;
    engine::Template pickupBurst;
    std::shared_ptr<engine::AudioClip> soundJump;
    std::shared_ptr<engine::AudioClip> soundPickup;
    std::shared_ptr<engine::AudioClip> soundGameOver;
    std::shared_ptr<engine::AudioClip> soundClick;

    static const SectionTemplates& Get();
};

}  // namespace Lumora::Modules::Orbshift
