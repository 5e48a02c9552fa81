#pragma once
// The colour-gate game's modes of play. Stored by name in the save file, so the names are part of the
// file format; there is no member 0.

namespace Lumora::Modules::Orbshift {

enum class GameMode {
    NormalMode = 1,
    ChallengeMode = 2,
    TimeMode = 3,
    ReservedMode = 4,
    CaveMode = 5,
    FlyMode = 6,
    SplitMode = 7,
};

}  // namespace Lumora::Modules::Orbshift
