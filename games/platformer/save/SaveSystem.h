#pragma once
// The hearts file. The hearts are saved every frame, but the file is only written when its bytes
// would change or it is gone.
#include <filesystem>
#include <optional>

#include "games/platformer/save/PlayerData.h"

namespace Tandemtrek {

class PlayerHeart;

class SaveSystem {
  public:
    // The data folder + "/savedataTandemtrek.txt".
    static std::filesystem::path Path();

    static void SavePlayer(const PlayerHeart& playerHeart);
    // None when the file is missing (with an error line), unreadable or holds another record.
    static std::optional<PlayerData> LoadPlayer();

    // Writes of the hearts file since the app started; the benchmark counts them.
    static long writes();
};

}  // namespace Tandemtrek
