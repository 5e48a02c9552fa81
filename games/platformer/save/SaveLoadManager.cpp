/*
 * Saves stage progress and loads it back, falling back to the default record when there is nothing
 * usable. Loading goes through stages: the file exists, its bytes can be read, they parse, and the
 * arrays match. A failure after the first stage moves the file aside with a reason. The count of
 * successful writes is shared by all managers.
 */
#include "games/platformer/save/SaveLoadManager.h"

#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/BrokenFile.h"
#include "engine/store/DataFolder.h"
#include "games/platformer/save/SaveFileNames.h"

namespace Tandemtrek {
namespace {

// The reset is registered once, on the first call, and puts the count back to 0.
long& WriteCount() {
    static long count = 0;
    [[maybe_unused]] static const bool registered = engine::Statics::Register(&count, [] { count = 0; });
    return count;
}

// Moves the unusable file out of the way so the next save cannot destroy what it held.
void KeepAside(const std::filesystem::path& path, const std::string& reason) {
    const std::string name = path.filename().string();
    std::string why;
    const auto aside = engine::BrokenFile::MoveAside(path, why);
    // An empty result means the move failed, so the file is still under its old name.
    if (aside.empty()) {
        engine::Log::Error("SaveLoadManager: " + name + " holds no valid progress (" + reason +
                           ") and cannot be kept aside: " + why);
        return;
    }
    engine::Log::Warning("SaveLoadManager: " + name + " holds no valid progress (" + reason +
                         "); kept aside as " + aside.filename().string() +
                         ", progress starts from the lobby");
}

}  // namespace

std::filesystem::path SaveLoadManager::Path() {
    return engine::DataFolder::File(SaveFileNames::kProgressFile);
}

void SaveLoadManager::SaveProgress(const std::vector<bool>& unlockedStages,
                                   const std::vector<bool>& passedStages) {
    const auto bytes = GameProgressData(unlockedStages, passedStages).ToBytes();
    // Failed writes aren't counted.
    if (writer_.Write(Path(), bytes)) ++WriteCount();
}

long SaveLoadManager::writes() {
    return WriteCount();
}

GameProgressData SaveLoadManager::LoadProgress() {
    const auto path = Path();
    std::error_code ec;
    // A missing file is the normal first start, so nothing is logged or moved. The error code form
    // of exists doesn't throw, and an error there counts as no file.
    if (path.empty() || !std::filesystem::exists(path, ec)) return GameProgressData::Default();
    const auto bytes = engine::AtomicFile::Read(path, SaveFileNames::kMaxFileBytes);
    // Covers both a failed read and a file above the size limit, hence the double reason in the
    // message.
    if (!bytes) {
        KeepAside(path, "it cannot be read or is larger than " +
                            std::to_string(SaveFileNames::kMaxFileBytes) + " bytes");
        return GameProgressData::Default();
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    // The bytes are only viewed here, so they must outlive this call.
    auto record = GameProgressData::FromBytes({data, bytes->size()});
    if (!record) {
        KeepAside(path, record.error());
        return GameProgressData::Default();
    }
    // A stream can parse and still hold unusable arrays, for example 5 unlocked entries beside 4
    // passed ones.
    if (!record->IsValid()) {
        KeepAside(path, !record->UnlockedStages || !record->PassedStages ? "an array is missing"
                                                                         : "the arrays differ in length");
        return GameProgressData::Default();
    }
    return std::move(record).value();
}

}  // namespace Tandemtrek
