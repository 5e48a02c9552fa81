#pragma once
// The difficulty passed with every ad request; it only ever reaches analytics.
namespace Orvik {
enum class LevelDifficulty { Easy = 0, Normal = 1, Hard = 2 };
}  // namespace Orvik

// The older ad layer's twin, with the same values.
enum class LevelDifficulty { Easy = 0, Normal = 1, Hard = 2 };

// The older generation's SDK names the same enum.
namespace Tools {
using LevelDifficulty = Orvik::LevelDifficulty;
}  // namespace Tools
