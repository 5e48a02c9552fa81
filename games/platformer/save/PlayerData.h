#pragma once
// The hearts record of the hearts file.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/formats/NrbfLayout.h"
#include "engine/formats/Result.h"

namespace Tandemtrek {

class PlayerHeart;

class PlayerData {
  public:
    explicit PlayerData(std::int32_t health) : health(health) {}
    // The hearts the component holds now.
    explicit PlayerData(const PlayerHeart& playerHeart);

    std::int32_t health = 0;

    static const engine::formats::NrbfClassLayout& Layout();
    std::vector<std::uint8_t> ToBytes() const;
    static engine::formats::Result<PlayerData> FromBytes(std::span<const std::uint8_t> bytes);
};

}  // namespace Tandemtrek
