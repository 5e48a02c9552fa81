/*
 * Drives the preference store through its static calls and checks the result in memory, after a
 * close and reopen, and in the SQLite file itself. Sets and deletes take effect in memory at once
 * and stay pending until Flush, Save or Close writes them. A second, raw connection builds odd
 * files, holds a lock and reads rows back. The store is shared by the whole process, so the
 * fixture resets it before and after each test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <csignal>
#include <cstdint>
#include <limits>
#include <regex>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/store/Prefs.h"
#include "tests/engine/store/TempFolder.h"

using namespace engine;
using engine::testfs::ReadBytes;
using engine::testfs::TempFolder;
using engine::testfs::WriteBytes;

namespace {

// A second connection to the store's file, as a person with the sqlite3 tool would have.
class RawDb {
  public:
    // Opening a missing file makes a new database, so tests also use this class to build a file
    // before the store first sees it.
    explicit RawDb(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    // A copy would close the same connection a second time.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // The text may hold several statements. They run in order up to the first failure, so true
    // means that all of them ran.
    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // "kind|typeof(value)" of one key, or "" when it has no row.
    std::string Row(const std::string& key) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT kind || '|' || typeof(value) FROM prefs WHERE key = ?1", -1, &stmt,
                           nullptr);
        // The length is passed along, so a key with a zero byte in it is not cut short. Parameters
        // count from 1, while the result columns below count from 0.
        sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        std::string row;
        // The column text belongs to the statement and is gone after finalize, so it is copied
        // into the string first.
        if (sqlite3_step(stmt) == SQLITE_ROW)
            row = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        return row;
    }

    int Count() {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs", -1, &stmt, nullptr);
        // A failed query gives -1, which cannot be mistaken for an empty table.
        const int n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return n;
    }

  private:
    sqlite3* db_ = nullptr;
};

class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { Statics::ResetAll(); }
    // Closes the store while its folder still exists, since temp is destroyed only after TearDown.
    void TearDown() override { Statics::ResetAll(); }

    std::filesystem::path File() const { return temp / "prefs.sqlite3"; }
    // Close writes the pending changes and Open loads from disk, so whatever is read afterwards
    // has been through the file. A failed ASSERT here leaves only this helper, not the test that
    // called it.
    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(temp.path()));
    }

    TempFolder temp;
};

// Floats are compared by their bits, because == takes 0.0 and -0.0 as equal and a NaN as different
// from itself.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& folder) {
    // The name ends in eight digits, a T, six digits and a Z, with an optional number such as -2
    // after it. The whole name has to match, so a companion file ending in -journal is not
    // counted.
    static const std::regex name(R"(prefs\.sqlite3\.broken-\d{8}T\d{6}Z(-\d+)?)");
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
    return found;
}

}  // namespace

TEST_F(PrefsTest, MemoryOnlyStoreKeepsOneTypePerKey) {
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("missing"), "");
    EXPECT_EQ(Prefs::GetString("missing", "dflt"), "dflt");
    // Reading a missing key hands back the default without storing it, so nothing is waiting to be
    // written.
    EXPECT_FALSE(Prefs::HasPendingChanges());

    Prefs::SetInt("k", 5);
    EXPECT_TRUE(Prefs::HasKey("k"));
    EXPECT_TRUE(Prefs::HasPendingChanges());
    EXPECT_EQ(Prefs::GetInt("k", -1), 5);
    // The stored 5 is not converted to another type. Asking for a float or a string gives the
    // caller's default, just as for a missing key.
    EXPECT_EQ(Prefs::GetFloat("k", -1.f), -1.f);
    EXPECT_EQ(Prefs::GetString("k", "d"), "d");

    // A set with another type replaces the entry, so the int is gone and not kept beside the
    // float.
    Prefs::SetFloat("k", 2.5f);
    EXPECT_EQ(Prefs::GetInt("k", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("k", -1.f), 2.5f);
    EXPECT_EQ(Prefs::GetString("k", "d"), "d");

    Prefs::SetString("k", "text");
    EXPECT_EQ(Prefs::GetInt("k", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("k", -1.f), -1.f);
    EXPECT_EQ(Prefs::GetString("k", "d"), "text");

    Prefs::DeleteKey("k");
    EXPECT_FALSE(Prefs::HasKey("k"));
    EXPECT_EQ(Prefs::GetString("k", "d"), "d");

    // Without a file a flush has nothing to write to and only forgets the changes.
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_FALSE(Prefs::HasPendingChanges());
}

TEST_F(PrefsTest, ValuesOfEveryKindSurviveCloseAndOpen) {
    ASSERT_TRUE(Prefs::Open(temp.path()));
    Prefs::SetInt("max", INT_MAX);
    Prefs::SetInt("min", INT_MIN);
    // 0.1f is not exactly one tenth, but SQLite keeps a real as a double, which holds any finite
    // float exactly. The reopened value can therefore be compared with plain equality.
    Prefs::SetFloat("f", 0.1f);
    Prefs::SetString("empty", "");
    Prefs::SetString("utf8", "Tiếng Việt 日本語 한국어 \"quoted\" 'single'");
    // The explicit length of 3 keeps the zero byte and the b. Without it the value would end after
    // the a.
    Prefs::SetString("nul", std::string_view("a\0b", 3));
    Prefs::SetString("long", std::string(100000, 'x'));
    Prefs::Save();
    EXPECT_FALSE(Prefs::HasPendingChanges());
    Reopen();

    EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(Prefs::GetFloat("f"), 0.1f);
    // An empty string is a stored value, so the key exists and the default "d" must not come back.
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetString("empty", "d"), "");
    EXPECT_EQ(Prefs::GetString("utf8"), "Tiếng Việt 日本語 한국어 \"quoted\" 'single'");
    EXPECT_EQ(Prefs::GetString("nul"), std::string("a\0b", 3));
    EXPECT_EQ(Prefs::GetString("long"), std::string(100000, 'x'));

    RawDb raw(File());
    EXPECT_EQ(raw.Row("max"), "int|integer");
    EXPECT_EQ(raw.Row("f"), "float|real");
    EXPECT_EQ(raw.Row("utf8"), "string|text");
}

TEST_F(PrefsTest, CloseFlushesAndAChangedTypePersists) {
    ASSERT_TRUE(Prefs::Open(temp.path()));
    Prefs::SetInt("k", 3);
    Prefs::Flush();
    // The int row is already on disk, so both its kind and its value have to be replaced. There is
    // no Flush after this line: the Close inside Reopen must do the writing.
    Prefs::SetString("k", "now text");
    Reopen();
    EXPECT_EQ(Prefs::GetInt("k", -1), -1);
    EXPECT_EQ(Prefs::GetString("k"), "now text");
    EXPECT_EQ(RawDb(File()).Row("k"), "string|text");
}

TEST_F(PrefsTest, DeletesPersist) {
    ASSERT_TRUE(Prefs::Open(temp.path()));
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::Flush();
    // The row of "a" was flushed before, so the delete has to reach the file as well as the
    // memory.
    Prefs::DeleteKey("a");
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);

    // Sets after DeleteAll in the same frame are kept; everything before it goes.
    Prefs::SetInt("c", 3);
    // At this point "b" is on disk and "c" exists only as a pending change. DeleteAll must drop
    // both, and "d" is set after it, so one row is left at the end.
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_TRUE(Prefs::HasPendingChanges());
    Prefs::SetInt("d", 4);
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    EXPECT_EQ(Prefs::GetInt("d"), 4);
    EXPECT_EQ(RawDb(File()).Count(), 1);
}

// NaN cannot be stored by SQLite (it becomes NULL), so every NaN is kept as the one quiet NaN, in memory
// as on disk; every other float keeps its exact bits.
TEST_F(PrefsTest, FloatsComeBackBitExact) {
    struct Case {
        const char* key;
        float value;
        // Equal to the bits of the value itself, except for the last two cases, which turn into
        // the quiet NaN.
        std::uint32_t expectedBits;
    };
    const float quietNan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"zero", 0.0f, 0x00000000u},
        {"negative zero", -0.0f, 0x80000000u},
        {"smallest denormal", std::numeric_limits<float>::denorm_min(), 0x00000001u},
        {"largest denormal", std::bit_cast<float>(0x007fffffu), 0x007fffffu},
        {"negative denormal", -std::numeric_limits<float>::denorm_min(), 0x80000001u},
        {"smallest normal", std::numeric_limits<float>::min(), 0x00800000u},
        {"max", std::numeric_limits<float>::max(), 0x7f7fffffu},
        {"lowest", std::numeric_limits<float>::lowest(), 0xff7fffffu},
        {"infinity", std::numeric_limits<float>::infinity(), 0x7f800000u},
        {"negative infinity", -std::numeric_limits<float>::infinity(), 0xff800000u},
        {"one third", 1.0f / 3.0f, Bits(1.0f / 3.0f)},
        {"whole", 16777216.0f, 0x4b800000u},
        {"quiet nan", quietNan, Bits(quietNan)},
        {"nan with payload", std::bit_cast<float>(0x7fa12345u), Bits(quietNan)},
        {"negative nan", std::bit_cast<float>(0xffc00001u), Bits(quietNan)},
    };
    ASSERT_TRUE(Prefs::Open(temp.path()));
    for (const auto& c : cases) {
        Prefs::SetFloat(c.key, c.value);
        // The default 1.f is not the value of any case, so a lost key cannot pass for a stored
        // one.
        EXPECT_EQ(Bits(Prefs::GetFloat(c.key, 1.f)), c.expectedBits) << c.key << " before saving";
    }
    Reopen();
    for (const auto& c : cases) {
        EXPECT_TRUE(Prefs::HasKey(c.key)) << c.key;
        EXPECT_EQ(Bits(Prefs::GetFloat(c.key, 1.f)), c.expectedBits) << c.key << " after reopening";
    }
}

TEST_F(PrefsTest, KeysAndValuesStayData) {
    // Most of these would break or change a statement if they were pasted into SQL text. The empty
    // key is a key like the others, and the length of 7 keeps "nul", the zero byte and "key"
    // together.
    const std::string keys[] = {"'; DROP TABLE prefs; --", "\"", "a'b\"c;", "", "?1", "key\nwith\nlines",
                                std::string("nul\0key", 7)};
    ASSERT_TRUE(Prefs::Open(temp.path()));
    for (const auto& key : keys) Prefs::SetString(key, key + "'); DELETE FROM prefs; --");
    Reopen();
    for (const auto& key : keys)
        EXPECT_EQ(Prefs::GetString(key, "missing"), key + "'); DELETE FROM prefs; --");
    // Seven keys give seven rows, so no two were merged and no injected DELETE or DROP ran.
    EXPECT_EQ(RawDb(File()).Count(), int(std::size(keys)));
}

TEST_F(PrefsTest, KilledProcessKeepsExactlyTheFlushedValues) {
    // The store is not open yet in the parent, so the child inherits no SQLite connection. Such a
    // connection must not be used across a fork.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // _exit skips destructors and exit handlers, so the child does not clean up objects that
        // the parent still uses, such as temp. The exit code tells which step failed.
        if (!Prefs::Open(temp.path())) ::_exit(2);
        Prefs::SetInt("flushed", 1);
        Prefs::SetString("text", "kept");
        Prefs::SetFloat("gone later", 1.f);
        if (!Prefs::Flush()) ::_exit(3);
        // From here on an overwrite, a new key and a delete are pending. SIGKILL cannot be caught,
        // so nothing can write them on the way out, and the parent must find the state of the last
        // Flush.
        Prefs::SetInt("flushed", 2);
        Prefs::SetInt("unflushed", 3);
        Prefs::DeleteKey("gone later");
        ::raise(SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A normal exit means the child never got killed, and its code 2, 3 or 4 is printed.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    ASSERT_TRUE(Prefs::Open(temp.path()));
    EXPECT_EQ(Prefs::GetInt("flushed"), 1);
    EXPECT_EQ(Prefs::GetString("text"), "kept");
    EXPECT_EQ(Prefs::GetFloat("gone later"), 1.f);
    EXPECT_FALSE(Prefs::HasKey("unflushed"));
}

TEST_F(PrefsTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"random bytes",
         [](const std::filesystem::path& file) {
             std::string bytes;
             // A fixed formula gives the same 5000 bytes in each run. The first is 13, so the file
             // does not start with the SQLite header text.
             for (int i = 0; i < 5000; ++i) bytes.push_back(char((i * 7919 + 13) % 251));
             WriteBytes(file, bytes);
         }},
        {"another table",
         [](const std::filesystem::path& file) {
             RawDb raw(file);
             // This is a sound SQLite file without a prefs table, so it has to be refused for its
             // tables and not for its format.
             raw.Exec("CREATE TABLE other(x); INSERT INTO other VALUES (1)");
         }},
        {"prefs table of another shape",
         [](const std::filesystem::path& file) {
             RawDb raw(file);
             // The table has the right name but lacks the key and kind columns.
             raw.Exec("CREATE TABLE prefs(name TEXT, value)");
         }},
        {"truncated database",
         [](const std::filesystem::path& file) {
             {
                 // The inner block closes the connection before the file is cut, so SQLite has
                 // finished with the file by then.
                 RawDb raw(file);
                 raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
                 raw.Exec(
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                     "INSERT INTO prefs SELECT 'key' || i, 'string', hex(randomblob(40)) FROM n");
             }
             // The 2000 rows fill many pages, so cutting the file in half takes away real data
             // while the header at its start stays intact.
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / "prefs.sqlite3";
        c.make(file);
        // Read before Open touches the file, so the comparison below shows that the old content
        // was moved as it was.
        const auto oldBytes = ReadBytes(file);

        LogCapture capture;
        ASSERT_TRUE(Prefs::Open(folder.path()));
        const auto aside = AsideFiles(folder.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), oldBytes);
        const auto errors = capture.texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("moved it to " + aside[0].string()), std::string::npos) << errors[0];

        // The truncated database had a row with this key. Nothing is carried over from a file that
        // was moved aside.
        EXPECT_FALSE(Prefs::HasKey("key1"));
        Prefs::SetInt("fresh", 9);
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(folder.path()));
        EXPECT_EQ(Prefs::GetInt("fresh"), 9);
        // The folder is destroyed at the end of this pass, so the store has to let go of its file
        // first.
        Prefs::Close();
    }
}

TEST_F(PrefsTest, JournalOfAMovedFileMovesWithIt) {
    WriteBytes(File(), std::string(3000, '\x5a'));
    // SQLite looks for a journal by the name of the database. Left behind, this one would sit
    // beside the fresh file and could be taken for its own.
    WriteBytes(temp / "prefs.sqlite3-journal", "stale journal");
    ASSERT_TRUE(Prefs::Open(temp.path()));
    const auto aside = AsideFiles(temp.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0].string() + "-journal"), "stale journal");
    Prefs::SetInt("fresh", 1);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
}

TEST_F(PrefsTest, RowsThatDoNotFitTheirKindAreSkippedNotFatal) {
    {
        RawDb raw(File());
        raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
        // The value column has no declared type, so SQLite keeps each value as written. 4294967296
        // is 2 to the power of 32, too large for an int, and cut to 32 bits it would read as 0.
        // "bool" is not a kind the store accepts, and 'five' is text in an int row.
        raw.Exec(
            "INSERT INTO prefs VALUES ('good', 'int', 5), ('bool', 'bool', 1), ('big', 'int', 4294967296), "
            "('word', 'int', 'five'), ('hand edited', 'float', 2)");
    }
    LogCapture capture;
    ASSERT_TRUE(Prefs::Open(temp.path()));
    EXPECT_EQ(Prefs::GetInt("good"), 5);
    // The row holds the integer 2 although its kind is float. It is accepted, since a whole number
    // converts to a float without harm.
    EXPECT_EQ(Prefs::GetFloat("hand edited"), 2.f);
    for (const char* key : {"bool", "big", "word"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
    // One error for each of the three skipped rows. Bad rows do not condemn the file, so it stays
    // where it is.
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 3u);
    EXPECT_TRUE(AsideFiles(temp.path()).empty());
}

TEST_F(PrefsTest, FailedFlushKeepsChangesAndRetries) {
    ASSERT_TRUE(Prefs::Open(temp.path()));
    Prefs::SetInt("a", 1);
    // The pending work now holds a DeleteAll and a later set, and both must outlast the failed
    // flushes below.
    Prefs::DeleteAll();
    Prefs::SetInt("b", 2);
    LogCapture capture;
    {
        RawDb locker(File());
        // An exclusive transaction on another connection keeps the store from writing, so Flush
        // fails until the ROLLBACK.
        ASSERT_TRUE(locker.Exec("BEGIN EXCLUSIVE"));
        EXPECT_FALSE(Prefs::Flush());
        EXPECT_FALSE(Prefs::Flush());
        EXPECT_TRUE(Prefs::HasPendingChanges());
        EXPECT_EQ(Prefs::GetInt("b"), 2);
        // One line per failing stretch, not one per frame.
        ASSERT_EQ(capture.texts(LogLevel::Error).size(), 1u);
        EXPECT_NE(capture.texts(LogLevel::Error)[0].find(File().string()), std::string::npos);
        locker.Exec("ROLLBACK");
    }
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_FALSE(Prefs::HasPendingChanges());
    // The first success after a failure is logged too, so the log shows where the failing stretch
    // ended.
    EXPECT_TRUE(capture.Contains("Prefs: saved the pending changes to " + File().string()));
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);
}

TEST_F(PrefsTest, FolderThatCannotHoldTheFileLeavesAMemoryStore) {
    WriteBytes(temp / "plainfile", "x");
    LogCapture capture;
    // The folder given is a regular file, so no database can be made below it. The store then
    // works from memory, where Flush succeeds without writing.
    EXPECT_FALSE(Prefs::Open(temp / "plainfile"));
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u);
    Prefs::SetInt("k", 1);
    EXPECT_EQ(Prefs::GetInt("k"), 1);
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_EQ(ReadBytes(temp / "plainfile"), "x");
}

TEST_F(PrefsTest, StaticsResetClosesAndClears) {
    ASSERT_TRUE(Prefs::Open(temp.path()));
    Prefs::SetInt("k", 4);
    // "k" is still pending when the reset runs. Its row is found in the file further down, which
    // shows that the reset writes the changes before it clears the memory.
    Statics::ResetAll();
    EXPECT_FALSE(Prefs::HasKey("k"));
    EXPECT_FALSE(Prefs::HasPendingChanges());
    // The reset left the store in memory: this value never reaches the file.
    Prefs::SetInt("memory", 1);
    Prefs::Flush();
    EXPECT_EQ(RawDb(File()).Row("k"), "int|integer");
    EXPECT_EQ(RawDb(File()).Row("memory"), "");
}
