#pragma once
// The preference store the game code uses: integers, floats and strings by key. Changes are seen by
// reads at once and reach the disk in one transaction per Flush (the frame flushes at its end, on
// pause and on exit), so a crash loses at most the current frame. A key holds one type at a time: a Set
// of another type replaces it, a Get of another type than the one held gives the default.
//
// Before Open the store lives in memory only. NaN floats are kept as the one quiet NaN (SQLite cannot
// store NaN), every other float comes back bit-exact, -0 included.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the pending changes now.
    static void Save();

    // Loads "prefs.sqlite3" in `folder` (a store already open is closed first, and whatever the memory-only
    // store held is dropped). A file that is not a readable store is moved aside and a fresh one started.
    // False when no file could be opened: the store then stays in memory only.
    static bool Open(const std::filesystem::path& folder);
    // Flushes and closes the file; the values stay readable in memory.
    static void Close();
    // Writes every change since the last flush in one transaction. On failure logs it, keeps the changes
    // to retry at the next flush and returns false. Without an open file it only forgets the changes.
    static bool Flush();
    static bool HasPendingChanges();
};

}  // namespace engine
