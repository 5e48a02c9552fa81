// The counters, texts and dates that SaveLoad keeps in the preference store.
#include <climits>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "games/colourgate/save/Constants.h"
#include "games/colourgate/save/SaveLoad.h"

namespace Lumora::Modules::Orbshift {

namespace {

using engine::Prefs;

// LoadSavedGame spells the coin, high score and play count keys out as literals, so a change to
// one of those three has to be made in both places.
constexpr std::string_view kCoin = "Coin";
constexpr std::string_view kHighScore = "HighScore";
constexpr std::string_view kTimesPlay = "TimesPlay";
constexpr std::string_view kDieTimes = "DieTimes";
constexpr std::string_view kCurrentMission = "CurrentMission";
constexpr std::string_view kLastSceneName = "LastSceneName";
constexpr std::string_view kLastPrizeDate = "LastPrizeDate";

// The level arrays and the current level of a mode share its name as prefix; the suffix keeps this
// number under a key of its own.
std::string CurrentLevelKey(std::string_view modeName) {
    return std::string(modeName) + "_CurrentLevel";
}

std::optional<DateText::Moment> StoredDate(std::string_view key) {
    // An absent date yields nothing without reaching the parser.
    if (!Prefs::HasKey(key)) return std::nullopt;
    return DateText::Parse(Prefs::GetString(key));
}

}  // namespace

void SaveLoad::SaveCoin() {
    // Copies the record's coins to the preference. GetCoin reads only the preference, so a change
    // to `savedGame->coins` shows there after this call, not before. Without a record the stored
    // number stays.
    if (savedGame) Prefs::SetInt(kCoin, savedGame->coins);
}

int SaveLoad::GetCoin() {
    return Prefs::GetInt(kCoin);
}
int SaveLoad::GetTimesPlay() {
    return Prefs::GetInt(kTimesPlay);
}
int SaveLoad::GetHighcore() {
    return Prefs::GetInt(kHighScore);
}
int SaveLoad::GetCurrentMission() {
    return Prefs::GetInt(kCurrentMission);
}
int SaveLoad::GetActiveLevel() {
    return Prefs::GetInt(Constants::ACTIVE_LEVEL);
}
void SaveLoad::SaveTimesPlay(int value) {
    // Writes the preference alone; the record's own play count follows at the next LoadSavedGame.
    Prefs::SetInt(kTimesPlay, value);
}
void SaveLoad::SaveCurrentMission(int value) {
    Prefs::SetInt(kCurrentMission, value);
}
void SaveLoad::SaveActiveLevel(int value) {
    Prefs::SetInt(Constants::ACTIVE_LEVEL, value);
}
void SaveLoad::SaveDieTimes(int value) {
    Prefs::SetInt(kDieTimes, value);
}

int SaveLoad::GetDieTimes() {
    return Prefs::HasKey(kDieTimes) ? Prefs::GetInt(kDieTimes) : 0;
}

int SaveLoad::SaveIncrDieTimes() {
    // Returns the count it stored: a stored 4 becomes 5, and a counter never written becomes 1.
    const int current = GetDieTimes();
    // The counter stops at the largest integer rather than wrapping to a negative count.
    const int next = current == INT_MAX ? current : current + 1;
    SaveDieTimes(next);
    return next;
}

void SaveLoad::SaveCurrentLevel(std::string_view modeName, int level) {
    // InitializeLevel calls this with 0 whenever it rewrites a mode's arrays.
    Prefs::SetInt(CurrentLevelKey(modeName), level);
}

int SaveLoad::GetCurrentLevel(std::string_view modeName) {
    return Prefs::GetInt(CurrentLevelKey(modeName));
}

void SaveLoad::SaveLastScene(std::string_view sceneName) {
    Prefs::SetString(kLastSceneName, sceneName);
}
std::string SaveLoad::GetLastScene() {
    return Prefs::GetString(kLastSceneName, "");
}

void SaveLoad::SaveCurrentVersion(std::string_view version) {
    Prefs::SetString(Constants::CURRENT_VERSION, version);
}

std::string SaveLoad::GetCurrentVersion() {
    // A missing version reads as "1.0.0", which equals the current one, so UpgradeVersion doesn't
    // treat it as older.
    return Prefs::GetString(Constants::CURRENT_VERSION, "1.0.0");
}

void SaveLoad::SaveCurrentCharId(std::string_view id) {
    Prefs::SetString(Constants::CURRENT_CHAR_ID, id);
    // Updates the record along with the preference, so the two agree without another load.
    if (savedGame) savedGame->currentCharId = std::string(id);
}

std::string SaveLoad::GetCurrentCharId() {
    // The fallback "1" must match the one in LoadSavedGame, or the record and this getter would
    // name different characters when nothing is stored.
    return Prefs::GetString(Constants::CURRENT_CHAR_ID, "1");
}

void SaveLoad::SaveIsRate(int value) {
    Prefs::SetInt(Constants::IS_RATE, value);
}
bool SaveLoad::CheckIsRate() {
    // Any nonzero number counts as true, negative ones included.
    return Prefs::GetInt(Constants::IS_RATE) != 0;
}

void SaveLoad::SaveLastPrizeDate(Moment moment) {
    // StoredDate reads this text back through DateText::Parse, so both dates must be written with
    // DateText::Format.
    Prefs::SetString(kLastPrizeDate, DateText::Format(moment));
}
std::optional<SaveLoad::Moment> SaveLoad::GetLastPrizeDate() {
    return StoredDate(kLastPrizeDate);
}

void SaveLoad::SaveLimitedLivesDate(Moment moment) {
    Prefs::SetString(Constants::LIMITED_LIVES_DATE, DateText::Format(moment));
}

std::optional<SaveLoad::Moment> SaveLoad::GetLastLimitedLivesDate() {
    return StoredDate(Constants::LIMITED_LIVES_DATE);
}

}  // namespace Lumora::Modules::Orbshift
