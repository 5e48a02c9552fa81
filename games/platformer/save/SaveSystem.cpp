/*
 * Avoids needless disk writes by comparing the serialized hearts with the bytes the file was last
 * known to hold. A successful save or load refreshes that copy, so saving unchanged hearts right
 * after a load writes nothing. The copy, the writer and the write count live in one static state,
 * which engine::Statics can reset.
 */
#include "games/platformer/save/SaveSystem.h"

#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "games/platformer/save/SaveFileNames.h"
#include "games/platformer/save/SaveFileWriter.h"

namespace Tandemtrek {
namespace {

struct HeartsFileState {
    // The bytes the file is known to hold.
    std::vector<std::uint8_t> lastWritten;
    SaveFileWriter writer;
    long writes = 0;
};

HeartsFileState& State() {
    static HeartsFileState state;
    // Runs once, on the first call; its only purpose is the registration, so the flag is never
    // read.
    [[maybe_unused]] static const bool registered =
        engine::Statics::Register(&state, [] { state = HeartsFileState{}; });
    return state;
}

}  // namespace

std::filesystem::path SaveSystem::Path() {
    return engine::DataFolder::File(SaveFileNames::kHeartsFile);
}

long SaveSystem::writes() {
    return State().writes;
}

void SaveSystem::SavePlayer(const PlayerHeart& playerHeart) {
    HeartsFileState& state = State();
    const auto path = Path();
    const auto bytes = PlayerData(playerHeart).ToBytes();
    std::error_code ec;
    if (bytes == state.lastWritten && std::filesystem::exists(path, ec)) return;
    // A failed write leaves lastWritten and the count untouched, so the next save tries again.
    if (!state.writer.Write(path, bytes)) return;
    state.lastWritten = bytes;
    ++state.writes;
}

std::optional<PlayerData> SaveSystem::LoadPlayer() {
    HeartsFileState& state = State();
    const auto path = Path();
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        engine::Log::Error("Save file not found in " + path.string());
        return std::nullopt;
    }
    const std::string name = path.filename().string();
    const auto bytes = engine::AtomicFile::Read(path, SaveFileNames::kMaxFileBytes);
    if (!bytes) {
        engine::Log::Warning("SaveSystem: " + name + " cannot be read; the hearts keep their scene value");
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    auto record = PlayerData::FromBytes({data, bytes->size()});
    if (!record) {
        engine::Log::Warning("SaveSystem: " + name + " holds no hearts record (" + record.error() +
                             "); the hearts keep their scene value");
        return std::nullopt;
    }
    // Reached only by bytes that parsed as a record. A rejected file is not remembered, so it
    // cannot make a later save look redundant.
    state.lastWritten.assign(data, data + bytes->size());
    return std::move(record).value();
}

}  // namespace Tandemtrek
