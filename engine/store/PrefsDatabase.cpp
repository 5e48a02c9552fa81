/*
 * Keeps preferences in one SQLite file: opening loads the usable rows into the caller's table, and
 * each later batch of changes is written in one transaction. Open relies on TryOpen, which looks
 * at the file's header, sets up the connection, checks or creates the schema, loads the rows and
 * prepares the statements that Write reuses. A Broken result gets the file moved aside and one
 * more try with a fresh one, while a Failed result leaves the file where it is. Write needs a
 * successful Open first, because Close gives up the connection and its statements.
 */
#include "engine/store/PrefsDatabase.h"

#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/BrokenFile.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite3";
// Long enough to ride out someone reading the file with the sqlite3 tool, short enough for one frame.
constexpr int kBusyTimeoutMs = 50;
// Files SQLite may keep beside the database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// Renames the broken file and its companions; returns the new name, or empty when the rename failed.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& why) {
    const auto aside = BrokenFile::MoveAside(file, why);
    if (aside.empty()) return {};
    std::error_code ec;
    // SQLite finds these files by the database's name. One left behind would be taken as belonging
    // to the fresh database, so each gets the new name with its own suffix.
    for (const char* suffix : kCompanions) {
        const std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion, ec))
            std::filesystem::rename(companion, aside.string() + suffix, ec);
    }
    return aside;
}

// True when the file is empty (SQLite starts a fresh database in it) or starts as a database does. A file
// that does not is left alone, so that SQLite does not replay or drop a journal beside it.
bool LooksLikeDatabase(const std::filesystem::path& file) {
    // The length is given because the header's sixteenth byte is a NUL, which would otherwise end
    // the view after 15 characters.
    static constexpr std::string_view kHeader("SQLite format 3\0", 16);
    std::ifstream in(file, std::ios::binary);
    // A file that is missing or cannot be opened passes, so that SQLite creates it or reports the
    // real error.
    if (!in) return true;
    char head[16] = {};
    in.read(head, sizeof head);
    const auto got = static_cast<std::size_t>(in.gcount());
    // A file shorter than 16 bytes but not empty never equals the header and so counts as no
    // database.
    return got == 0 || std::string_view(head, got) == kHeader;
}

// The text is fetched before its size, since fetching may convert the value and change the byte
// count. Using the size keeps NUL bytes inside the text.
std::string ColumnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    const int size = sqlite3_column_bytes(stmt, col);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

// Reads one row's value as its kind says; nullopt with `why` set when the row does not fit its kind.
std::optional<PrefValue> RowValue(sqlite3_stmt* stmt, const std::string& kind, std::string& why) {
    // The type is read before any value, because SQLite does not define it after a conversion.
    // Column 2 is `value` in the query that Load runs.
    const int type = sqlite3_column_type(stmt, 2);
    if (kind == "int") {
        // The value is read as 64 bits so that the range can be checked: 2147483648 is refused
        // instead of wrapping to a negative int.
        const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        if (type != SQLITE_INTEGER || v < std::numeric_limits<int>::min() ||
            v > std::numeric_limits<int>::max()) {
            why = "not a 32-bit integer";
            return std::nullopt;
        }
        return PrefValue(static_cast<int>(v));
    }
    if (kind == "float") {
        // SQLite cannot hold NaN and stores it as NULL.
        if (type == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) {
            why = "not a number";
            return std::nullopt;
        }
        return PrefValue(static_cast<float>(sqlite3_column_double(stmt, 2)));
    }
    if (kind == "string") {
        if (type == SQLITE_NULL) {
            why = "no value";
            return std::nullopt;
        }
        return PrefValue(ColumnText(stmt, 2));
    }
    why = "unknown kind \"" + kind + "\"";
    return std::nullopt;
}

// Fills parameters 2 and 3 of the upsert, the kind and the value; parameter 1 is the key, bound by
// BindKey. The kind words must match those RowValue accepts, or the row is ignored at the next
// load.
void BindValue(sqlite3_stmt* stmt, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_text(stmt, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int64(stmt, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_text(stmt, 2, "float", -1, SQLITE_STATIC);
        if (std::isnan(*f))
            sqlite3_bind_null(stmt, 3);
        else
            sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text(stmt, 2, "string", -1, SQLITE_STATIC);
        // The explicit size keeps NUL bytes, and SQLITE_TRANSIENT makes SQLite take its own copy,
        // so the string need not outlive this call.
        sqlite3_bind_text64(stmt, 3, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

void BindKey(sqlite3_stmt* stmt, const std::string& key) {
    sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Closes a statement set up for one query when it goes out of scope.
struct Query {
    sqlite3_stmt* stmt = nullptr;
    ~Query() { sqlite3_finalize(stmt); }
};

}  // namespace

PrefsDatabase::~PrefsDatabase() {
    Close();
}

bool PrefsDatabase::Open(const std::filesystem::path& folder, PrefTable& rows) {
    Close();
    rows.clear();
    file_ = folder / kFileName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string why;
    OpenResult result = TryOpen(rows, why);
    if (result == OpenResult::Broken) {
        std::string moveError;
        const auto aside = MoveAside(file_, moveError);
        if (aside.empty()) {
            Log::Error("Prefs: cannot read " + file_.string() + " (" + why +
                       ") and cannot move it aside (" + moveError +
                       "); preferences are kept in memory only");
            return false;
        }
        Log::Error("Prefs: cannot read " + file_.string() + " (" + why + "); moved it to " +
                   aside.string() + " and started a fresh store");
        // The first try may have loaded some rows before it met the damage; they must not mix with
        // the fresh store.
        rows.clear();
        // There is no third try: a second Broken result is reported below like any other failure.
        result = TryOpen(rows, why);
    }
    if (result != OpenResult::Ok) {
        Log::Error("Prefs: cannot open " + file_.string() + " (" + why +
                   "); preferences are kept in memory only");
        Close();
        return false;
    }
    return true;
}

// Can be called repeatedly or on a store that never opened, since SQLite ignores null statements
// and connections. Statements are finalized before the connection that owns them is closed.
void PrefsDatabase::Close() {
    for (sqlite3_stmt** stmt : {&upsert_, &deleteOne_, &deleteAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    // A query still open in the caller keeps the connection until it is finalized; close_v2 waits for it.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Turns an SQLite error into an outcome and closes the connection, so a Broken file can be moved
// and opened afresh. The message is read first because closing clears the handle it comes from.
PrefsDatabase::OpenResult PrefsDatabase::Classify(int code, std::string& why, std::string_view step) {
    why = std::string(step) + ": " + (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    // Only a file that is plainly not a store is moved aside; a locked or unreachable one is left alone.
    const bool broken = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
    Close();
    return broken ? OpenResult::Broken : OpenResult::Failed;
}

PrefsDatabase::OpenResult PrefsDatabase::TryOpen(PrefTable& rows, std::string& why) {
    if (!LooksLikeDatabase(file_)) {
        why = "not a database";
        return OpenResult::Broken;
    }
    const int code =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a connection even when opening fails, and it must still be closed;
    // Classify does that.
    if (code != SQLITE_OK) return Classify(code, why, "open");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // A rollback journal with full sync: a returned commit is on the disk, and the store stays one file.
    for (const char* pragma : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL"}) {
        const int rc = sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Classify(rc, why, "setup");
    }
    if (const auto r = CheckSchema(why); r != OpenResult::Ok) return r;
    if (const auto r = Load(rows, why); r != OpenResult::Ok) return r;
    // Prepare does not close the connection on failure, unlike CheckSchema and Load, so it is done
    // here.
    if (!Prepare(why)) {
        Close();
        return OpenResult::Failed;
    }
    return OpenResult::Ok;
}

// Accepts a sound file with the expected prefs table and creates the table when there are none.
// Every result other than Ok leaves the connection closed.
PrefsDatabase::OpenResult PrefsDatabase::CheckSchema(std::string& why) {
    {
        // The inner scope finalizes this query, which is stepped only once and so may be
        // unfinished, before the table is created further down.
        Query check;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) return Classify(rc, why, "check");
        const auto verdict = ColumnText(check.stmt, 0);
        // The check gives a single row "ok" for a sound file; otherwise its first row describes a
        // problem, and that goes into `why`.
        if (verdict != "ok") {
            why = "check: " + verdict;
            Close();
            return OpenResult::Broken;
        }
    }
    std::set<std::string> tables;
    {
        Query list;
        int rc = sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type = 'table'", -1,
                                    &list.stmt, nullptr);
        if (rc != SQLITE_OK) return Classify(rc, why, "schema");
        while ((rc = sqlite3_step(list.stmt)) == SQLITE_ROW) tables.insert(ColumnText(list.stmt, 0));
        if (rc != SQLITE_DONE) return Classify(rc, why, "schema");
    }
    // A new or empty file has no tables yet. `value` is declared without a type, so SQLite stores
    // integers, floats and text as they are bound.
    if (tables.empty()) {
        const int rc =
            sqlite3_exec(db_, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)", nullptr,
                         nullptr, nullptr);
        return rc == SQLITE_OK ? OpenResult::Ok : Classify(rc, why, "create");
    }
    // A database with other tables but no prefs belongs to something else, so nothing is created
    // in it.
    if (!tables.contains("prefs")) {
        why = "no prefs table";
        Close();
        return OpenResult::Broken;
    }
    Query info;
    int rc =
        sqlite3_prepare_v2(db_, "SELECT name, pk FROM pragma_table_info('prefs')", -1, &info.stmt, nullptr);
    if (rc != SQLITE_OK) return Classify(rc, why, "schema");
    std::set<std::string> columns;
    bool keyIsPrimary = false;
    while ((rc = sqlite3_step(info.stmt)) == SQLITE_ROW) {
        const auto name = ColumnText(info.stmt, 0);
        columns.insert(name);
        // `pk` is 0 for a column outside the primary key, else its place in the key counted from
        // 1. The upsert needs this key to replace a row instead of adding a second one.
        if (name == "key" && sqlite3_column_int(info.stmt, 1) == 1) keyIsPrimary = true;
    }
    if (rc != SQLITE_DONE) return Classify(rc, why, "schema");
    // Sets are compared, so the order of the columns does not matter, but an extra or missing one
    // does.
    if (columns != std::set<std::string>{"key", "kind", "value"} || !keyIsPrimary) {
        why = "prefs table has the wrong columns";
        Close();
        return OpenResult::Broken;
    }
    return OpenResult::Ok;
}

PrefsDatabase::OpenResult PrefsDatabase::Load(PrefTable& rows, std::string& why) {
    Query select;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select.stmt, nullptr);
    if (rc != SQLITE_OK) return Classify(rc, why, "read");
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        auto key = ColumnText(select.stmt, 0);
        const auto kind = ColumnText(select.stmt, 1);
        std::string rowError;
        auto value = RowValue(select.stmt, kind, rowError);
        // A row that does not fit its kind is skipped and stays in the file, so one bad value does
        // not cost the others.
        if (!value) {
            Log::Error("Prefs: ignoring stored key \"" + key + "\" in " + file_.string() + ": " +
                       rowError);
            continue;
        }
        rows.insert_or_assign(std::move(key), std::move(*value));
    }
    // The loop also ends on an error, so only SQLITE_DONE shows that every row was read.
    if (rc != SQLITE_DONE) return Classify(rc, why, "read");
    return OpenResult::Ok;
}

bool PrefsDatabase::Prepare(std::string& why) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
        {&deleteOne_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (const auto& [stmt, sql] : statements) {
        // The persistent flag tells SQLite that these statements are kept for long; they live
        // until Close.
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
            why = std::string("prepare: ") + sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

bool PrefsDatabase::Exec(const char* sql, std::string& error) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db_);
    return false;
}

// Runs a statement that returns no rows and readies it for its next use. The error text is taken
// before the reset, and the reset happens after a failure too, because a statement still in
// progress cannot be bound again.
bool PrefsDatabase::Step(sqlite3_stmt* stmt, std::string& error) {
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

bool PrefsDatabase::Apply(const PrefChanges& changes, std::string& error) {
    // Clearing comes first: after DeleteAll and then a Set of "a", the table ends up with just the
    // row for "a".
    if (changes.clearAll && !Step(deleteAll_, error)) return false;
    for (const auto& [key, value] : changes.keys) {
        // The deletion uses only parameter 1, so the value is bound just for an upsert.
        sqlite3_stmt* stmt = value ? upsert_ : deleteOne_;
        BindKey(stmt, key);
        if (value) BindValue(stmt, *value);
        if (!Step(stmt, error)) return false;
    }
    return true;
}

bool PrefsDatabase::Write(const PrefChanges& changes, std::string& error) {
    if (db_ == nullptr) {
        error = "store is not open";
        return false;
    }
    // BEGIN IMMEDIATE takes the write lock at the start, so a busy file is noticed before any row
    // changes. The chain stops at the first failure, whose message stays in `error`.
    if (Exec("BEGIN IMMEDIATE", error) && Apply(changes, error) && Exec("COMMIT", error)) return true;
    // A failed statement or commit can leave the transaction open; nothing of it may stay.
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

}  // namespace engine
