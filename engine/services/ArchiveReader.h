#pragma once
// Unpacks an archive (7-Zip and the other common formats) into a folder, overwriting files that
// exist. Nothing is ever written outside the folder: an entry with an absolute path, a ".." part, a
// hard link or a link pointing out of the folder stops the extraction, as do more than kMaxEntries
// entries or more than kMaxBytes of unpacked data. Links are never followed while writing.
#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace engine {

class ArchiveError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ArchiveReader {
  public:
    static constexpr std::uint64_t kMaxEntries = 100000;
    static constexpr std::uint64_t kMaxBytes = 1024ull * 1024ull * 1024ull;

    // Throws ArchiveError naming the archive and the reason.
    static void ExtractAll(const std::filesystem::path& archive, const std::filesystem::path& folder);
};

}  // namespace engine
