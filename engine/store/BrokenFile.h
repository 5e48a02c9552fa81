#pragma once
// A file that cannot be read is moved aside, never deleted: it keeps its name with ".broken-" and the
// UTC moment of the move ("prefs.sqlite3.broken-20270201T080000Z"), and a second move in the same
// second gets "-2", "-3", ..., so no earlier copy is ever overwritten.
#include <filesystem>
#include <string>

namespace engine {

class BrokenFile {
  public:
    // The name `file` would be moved to now; one that no file holds yet.
    static std::filesystem::path AsideName(const std::filesystem::path& file);
    // Renames `file` to its aside name and returns that name; empty (with `why`) when it failed.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& why);
};

}  // namespace engine
