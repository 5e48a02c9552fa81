/*
 * Gathers compile-time texts and numbers in one class without state, so that code which writes a
 * name and code which looks it up share one spelling. GameInfo, for instance, takes its starting
 * prices from here and matches level mode names against these texts. The views point at string
 * literals, which live as long as the program, so they can be kept without copying.
 */
#pragma once
// The colour-gate game's fixed texts and numbers: preference keys, scene names, titles and the
// figures of the character prices, the level tables and the prize wheel.
#include <string_view>

namespace Lumora::Modules::Orbshift {

// Static constexpr members are implicitly inline, so the header can be included in many source
// files without duplicate definitions.
class Constants {
  public:
    static constexpr std::string_view MISSION_TEXT = "MISSION";
    static constexpr std::string_view SKIP_MISSION_FOR_TEXT = "SKIP FOR";
    static constexpr std::string_view SKIP_MISSION_TEXT = "SKIP MISSION";
    // {0} is a placeholder for the number and has to be filled in before the text is shown.
    static constexpr std::string_view COLLECT_STAR_TEXT = "COLLECT {0} STARS";
    static constexpr std::string_view COLLECT_SCORE_TEXT = "COLLECT {0} SCORES";
    static constexpr std::string_view PLAYED_TIME_TEXT = "PLAYED {0} SECONDS";

    // GameInfo prices the character at index i at 20 + 5 * i, so the first costs 20 and the third
    // 30.
    static constexpr int FIRST_CHARACTER_PRICE = 20;
    static constexpr int DELTA_CHARACTER_PRICE = 5;

    static constexpr std::string_view ACTIVE_LEVEL = "ActiveLevel";
    static constexpr std::string_view CURRENT_LEVEL = "CurrentLevel";
    static constexpr std::string_view FINISHED_TEXT = "FINISHED";
    static constexpr std::string_view FAILED_TEXT = "FAILED";

    // The level modes' names, which also begin their preference keys.
    static constexpr std::string_view CHALLENGE_TEXT = "Challenge";
    // GameInfo::LevelTable compares these names exactly, case included, and gives null for any
    // other spelling.
    static constexpr std::string_view RESERVED_TEXT = "Reserved";
    static constexpr std::string_view CAVE_TEXT = "Cave";
    static constexpr std::string_view COLOR_FLY_TEXT = "ColorFly";
    static constexpr std::string_view SPLIT_TEXT = "Split";

    // Scene names are separate from the mode names above: the mode "Cave" goes with the scene
    // "OB_GameCave".
    static constexpr std::string_view CHALLENGE_SCENE_NAME = "OB_GameChallenge";
    static constexpr std::string_view RESERVED_SCENE_NAME = "OB_GameReserved";
    static constexpr std::string_view CAVE_SCENE_NAME = "OB_GameCave";
    static constexpr std::string_view COLOR_FLY_SCENE_NAME = "OB_GameColorFly";
    static constexpr std::string_view SPLIT_SCENE_NAME = "OB_GameSplit";

    static constexpr std::string_view SAVED_GAME_NAME = "Orbshift";

    // Texts used as storage keys must stay as they are, since values stored under an old key are
    // not found under a new one.
    static constexpr std::string_view LEVEL_IDS = "LevelIDs";
    static constexpr std::string_view LEVEL_LOCKEDS = "LevelLocked";
    static constexpr std::string_view CHARACTER_ID = "CharacterID";
    static constexpr std::string_view CHARACTER_UNLOCKED = "CharacterUnlocked";
    static constexpr std::string_view CURRENT_CHAR_ID = "CurrentCharId";

    // Display titles, not lookup names: "COLOR FLY" has a space and capitals where the mode name
    // is "ColorFly", so a title does not find a level table.
    static constexpr std::string_view CHALLENGE_TITLE = "CHALLENGE";
    static constexpr std::string_view RESERVED_TITLE = "RESERVED";
    static constexpr std::string_view CAVE_TITLE = "CAVE";
    static constexpr std::string_view COLOR_FLY_TITLE = "COLOR FLY";
    static constexpr std::string_view SPLIT_TITLE = "SPLIT";

    static constexpr std::string_view CURRENT_VERSION = "CurrentVersion";
    static constexpr std::string_view IS_RATE = "IsRate";

    static constexpr int CHALLENGE_LEVEL_LENGTH = 100;
    static constexpr int RESERVED_LEVEL_LENGTH = 100;
    static constexpr int CAVE_LEVEL_LENGTH = 100;
    static constexpr int FLY_LEVEL_LENGTH = 100;
    static constexpr int SPIT_LEVEL_LENGTH = 100;

    // The 00 in the placeholder asks for at least two digits, so 6 hours read "06h".
    static constexpr std::string_view TITLE_PRIZE_TEXT =
        "Come back every {0:00}h to spin the wheel and win prize!";
    static constexpr std::string_view LUCKY_PRIZE_TEXT = "Lucky! You have unlock new character.";
    // Hours between two spins of the prize wheel.
    static constexpr int PRIZE_HOUR_DELTA = 6;

    static constexpr std::string_view CANVAS_MENU_TAG = "CanvasMenu";
    static constexpr std::string_view CANVAS_ABOUT_TAG = "CanvasAbout";

    static constexpr std::string_view LIVES_NORMAL_MODE = "LivesNormalMode";
    static constexpr std::string_view LIVES_OTHER_MODE = "LivesOtherMode";
    static constexpr std::string_view DAYS_IN_LIVES = "DaysInLives";
    // The text differs from the constant's name; the text is what counts wherever it serves as a
    // key.
    static constexpr std::string_view LIMITED_LIVES_DATE = "LastLivesDate";
};

}  // namespace Lumora::Modules::Orbshift
