#pragma once
// Writes one save file whole through the atomic file helper. A failure is one error line; later
// failures stay quiet until a write succeeds again, so a read-only folder does not flood the log
// while play goes on with the values in memory.
#include <cstdint>
#include <filesystem>
#include <span>

namespace Tandemtrek {

class SaveFileWriter {
  public:
    bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    void Reset() { failing_ = false; }

  private:
    bool failing_ = false;
};

}  // namespace Tandemtrek
