#pragma once
// What a button of the level grid stands for: a shop character or a level to play.

namespace Lumora::Modules::Orbshift {

enum class LevelType {
    Character = 0,
    GamePlay = 1,
};

}  // namespace Lumora::Modules::Orbshift
