#pragma once
// Where a round of the colour-gate game stands.

namespace Lumora::Modules::Orbshift {

enum class GameState {
    Running = 0,
    GameOver = 1,
    Finished = 2,
    OverFinished = 3,
};

}  // namespace Lumora::Modules::Orbshift
