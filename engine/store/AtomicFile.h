#pragma once
// Whole-file writes that a crash cannot tear: the new bytes go to a temporary file in the same folder,
// reach the disk, and only then replace the old file by rename. A reader sees the old file or the new one.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AtomicFile {
  public:
    // Replaces `path` with `bytes`. On failure logs an error naming the file, removes the temporary and
    // returns false; the old file is then untouched.
    static bool Write(const std::filesystem::path& path, std::span<const std::byte> bytes);
    static bool Write(const std::filesystem::path& path, std::string_view text);
    // The same without the log line: on failure `why` names the file, the step and the cause, for
    // callers that report a failure once rather than on every try.
    static bool Write(const std::filesystem::path& path, std::span<const std::byte> bytes, std::string& why);

    // The whole file, or nullopt: silently for a missing file, with an error line for one that cannot be
    // read or is larger than `maxBytes`.
    static std::optional<std::vector<std::byte>> Read(const std::filesystem::path& path,
                                                      std::size_t maxBytes);
    static std::optional<std::string> ReadText(const std::filesystem::path& path, std::size_t maxBytes);

    // Removes the file; true when it is gone afterwards (a missing file counts as gone).
    static bool Delete(const std::filesystem::path& path);
};

}  // namespace engine
