#pragma once
// The preference store's file: one SQLite database with one table,
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)
// where kind is "int", "float" or "string", so it can be read with the sqlite3 tool.
#include <filesystem>
#include <string>

#include "engine/store/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsDatabase {
  public:
    PrefsDatabase() = default;
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens or creates "prefs.sqlite3" in `folder` and reads every row into `rows`. A file that is not a
    // readable store is moved aside (never deleted) and a fresh one started. False when no file could be
    // opened at all; the reason has been logged.
    bool Open(const std::filesystem::path& folder, PrefTable& rows);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

    // Applies `changes` in one transaction; on failure nothing is applied and `error` says why.
    bool Write(const PrefChanges& changes, std::string& error);

  private:
    enum class OpenResult { Ok, Broken, Failed };

    OpenResult TryOpen(PrefTable& rows, std::string& why);
    OpenResult CheckSchema(std::string& why);
    OpenResult Load(PrefTable& rows, std::string& why);
    bool Prepare(std::string& why);
    OpenResult Classify(int code, std::string& why, std::string_view step);
    bool Exec(const char* sql, std::string& error);
    bool Apply(const PrefChanges& changes, std::string& error);
    bool Step(sqlite3_stmt* stmt, std::string& error);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    // Statements prepared once per open; keys and values only ever reach SQLite as bound parameters.
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteOne_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
