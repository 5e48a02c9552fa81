/*
 * Answers reads from a table in memory and gathers changes in a second table, which Flush hands to
 * the database as one batch. Sets and deletes update both, so a read sees a change before it is on
 * the disk. Open closes the previous store first, and Close flushes before it lets go of the file.
 * The pending changes are dropped only after a successful write, at Open or Close, on a reset, or
 * when no file is open.
 */
#include "engine/store/Prefs.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/store/PrefsDatabase.h"

namespace engine {
namespace {

struct State {
    PrefsDatabase db;
    PrefTable values;
    PrefChanges pending;
    // The last flush failed; its error was logged and repeats stay quiet until a flush succeeds.
    bool failing = false;
};

void ResetStore();

State& S() {
    static State s;
    // The static flag makes the registration happen once, at the first call.
    static const bool registered = Statics::Register(&s, ResetStore);
    (void)registered;
    return s;
}

// Close comes first so that pending changes are flushed before they are cleared here. It leaves
// the values readable, so they are dropped separately.
void ResetStore() {
    Prefs::Close();
    State& s = S();
    s.values.clear();
    s.pending = {};
    s.failing = false;
}

// The last value per key wins: setting a key to 1 and then 2 before a flush writes one row,
// holding 2.
void Put(std::string_view key, PrefValue value) {
    State& s = S();
    s.values.insert_or_assign(std::string(key), value);
    s.pending.keys.insert_or_assign(std::string(key), std::move(value));
}

template <typename T>
const T* Held(std::string_view key) {
    const auto& values = S().values;
    const auto it = values.find(key);
    // A missing key and a value of another type both give null, so the getters treat them alike.
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// DeleteAll followed by two Sets of different keys counts as 3.
std::size_t ChangeCount(const PrefChanges& changes) {
    return changes.keys.size() + (changes.clearAll ? 1 : 0);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Held<int>(key);
    return v ? *v : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Held<float>(key);
    return v ? *v : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
    // Kept as the value a reopened store would give back.
    Put(key, std::isnan(value) ? std::numeric_limits<float>::quiet_NaN() : value);
}

std::string Prefs::GetString(std::string_view key, std::string defaultValue) {
    const std::string* v = Held<std::string>(key);
    return v ? *v : defaultValue;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    return S().values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    State& s = S();
    const auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    // This replaces a Set still pending for the key, so the flush cannot bring the value back.
    s.pending.keys.insert_or_assign(std::string(key), std::nullopt);
}

void Prefs::DeleteAll() {
    State& s = S();
    s.values.clear();
    // Earlier changes no longer matter once every row goes; Sets made after this are applied after
    // the clearing.
    s.pending.keys.clear();
    s.pending.clearAll = true;
}

void Prefs::Save() {
    Flush();
}

bool Prefs::Open(const std::filesystem::path& folder) {
    Close();
    State& s = S();
    // Changes made while no file was open would otherwise be written into the store opened next.
    s.pending = {};
    s.failing = false;
    return s.db.Open(folder, s.values);
}

void Prefs::Close() {
    State& s = S();
    if (!s.db.IsOpen()) return;
    if (!Flush())
        Log::Error("Prefs: closing " + s.db.file().string() + " with " +
                   std::to_string(ChangeCount(s.pending)) + " unsaved changes; they are lost");
    s.db.Close();
    s.pending = {};
    s.failing = false;
}

bool Prefs::Flush() {
    State& s = S();
    if (s.pending.empty()) return true;
    if (!s.db.IsOpen()) {
        s.pending = {};
        return true;
    }
    std::string error;
    if (s.db.Write(s.pending, error)) {
        if (s.failing) Log::Info("Prefs: saved the pending changes to " + s.db.file().string());
        s.pending = {};
        s.failing = false;
        return true;
    }
    if (!s.failing)
        Log::Error("Prefs: cannot save " + std::to_string(ChangeCount(s.pending)) +
                   " changes to " + s.db.file().string() + " (" + error +
                   "); keeping them to retry at the next flush");
    s.failing = true;
    return false;
}

bool Prefs::HasPendingChanges() {
    return !S().pending.empty();
}

}  // namespace engine
