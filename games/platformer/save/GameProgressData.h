#pragma once
// Which stages are unlocked and which are passed, one entry per stage (entry 0 is the lobby), and its
// form in the progress file.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/formats/NrbfLayout.h"
#include "engine/formats/Result.h"

namespace Tandemtrek {

class GameProgressData {
  public:
    GameProgressData(std::optional<std::vector<bool>> unlockedStages,
                     std::optional<std::vector<bool>> passedStages);

    // A file's array may be missing (a null member).
    std::optional<std::vector<bool>> UnlockedStages;
    std::optional<std::vector<bool>> PassedStages;

    // Both arrays present and of the same length.
    bool IsValid() const;

    // Only the lobby, unlocked and passed.
    static GameProgressData Default();

    static const engine::formats::NrbfClassLayout& Layout();
    std::vector<std::uint8_t> ToBytes() const;
    // The record a stream holds, or what is wrong with it. A record read back may still be invalid.
    static engine::formats::Result<GameProgressData> FromBytes(std::span<const std::uint8_t> bytes);
};

}  // namespace Tandemtrek
