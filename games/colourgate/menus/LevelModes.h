#pragma once
// The five level modes as the menus show them: the name their preferences begin with, the name
// their labels on the mode screen begin with, the title and the level scene.
#include <array>
#include <string_view>

#include "games/colourgate/save/Constants.h"
#include "games/colourgate/save/GameMode.h"

namespace Lumora::Modules::Orbshift {

struct LevelMode {
    GameMode mode;
    std::string_view name;
    std::string_view label;
    std::string_view title;
    std::string_view scene;
};

inline constexpr std::array<LevelMode, 5> kLevelModes{{
    {GameMode::ChallengeMode, Constants::CHALLENGE_TEXT, "Challenge", Constants::CHALLENGE_TITLE,
     Constants::CHALLENGE_SCENE_NAME},
    {GameMode::ReservedMode, Constants::RESERVED_TEXT, "Reserved", Constants::RESERVED_TITLE,
     Constants::RESERVED_SCENE_NAME},
    {GameMode::CaveMode, Constants::CAVE_TEXT, "Cave", Constants::CAVE_TITLE, Constants::CAVE_SCENE_NAME},
    {GameMode::FlyMode, Constants::COLOR_FLY_TEXT, "Fly", Constants::COLOR_FLY_TITLE,
     Constants::COLOR_FLY_SCENE_NAME},
    {GameMode::SplitMode, Constants::SPLIT_TEXT, "Split", Constants::SPLIT_TITLE,
     Constants::SPLIT_SCENE_NAME},
}};

// The entry of `mode`, or null for the endless and time modes.
inline const LevelMode* FindLevelMode(GameMode mode) {
    for (const LevelMode& entry : kLevelModes)
        if (entry.mode == mode) return &entry;
    return nullptr;
}

}  // namespace Lumora::Modules::Orbshift
