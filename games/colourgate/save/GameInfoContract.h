#pragma once
// The save record's layout in binary XML, as the platform's data-contract serializer lays it out:
// `GameInfo` and `CharacterInfo` in the contract namespace of the global namespace, `LevelItem` in the
// one of "Lumora.Modules.Orbshift", members in ordinal order of their names, nulls as i:nil.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/formats/NbfxReader.h"
#include "engine/formats/Result.h"
#include "games/colourgate/save/GameInfo.h"

namespace Lumora::Modules::Orbshift {

class GameInfoContract {
  public:
    // The contract namespace of `GameInfo` and `CharacterInfo`.
    static std::string RecordNamespace();
    // The contract namespace of `LevelItem`.
    static std::string LevelNamespace();

    static std::vector<std::uint8_t> Write(const GameInfo& record);
    // The one record of a document; anything else (another root, a value that does not parse, an
    // unknown mode name, a nil table entry) is damage.
    static engine::formats::Result<GameInfo> Read(std::span<const std::uint8_t> bytes,
                                                  const engine::formats::NbfxLimits& limits = {});
};

}  // namespace Lumora::Modules::Orbshift
