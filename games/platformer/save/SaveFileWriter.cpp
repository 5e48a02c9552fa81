/*
 * Passes the bytes to the atomic write and remembers whether the last attempt failed, so only the
 * first failure in a row is logged.
 */
#include "games/platformer/save/SaveFileWriter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace Tandemtrek {

bool SaveFileWriter::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // An empty path fails silently and leaves the failure state unchanged.
    if (path.empty()) return false;
    std::string why;
    if (engine::AtomicFile::Write(path, std::as_bytes(bytes), why)) {
        failing_ = false;
        return true;
    }
    if (!failing_)
        engine::Log::Error(why + " (further failures of this file are not logged until a write succeeds)");
    failing_ = true;
    return false;
}

}  // namespace Tandemtrek
