// The counters, texts and dates that SaveLoad keeps in the preference store.
#include <climits>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "games/colourgate/save/Constants.h"
#include "games/colourgate/save/SaveLoad.h"

namespace Lumora::Modules::Orbshift {

namespace {

using engine::PlayerPrefs;

constexpr std::string_view kCoin = "Coin";
constexpr std::string_view kHighScore = "HighScore";
constexpr std::string_view kTimesPlay = "TimesPlay";
constexpr std::string_view kDieTimes = "DieTimes";
constexpr std::string_view kCurrentMission = "CurrentMission";
constexpr std::string_view kLastSceneName = "LastSceneName";
constexpr std::string_view kLastPrizeDate = "LastPrizeDate";

std::string CurrentLevelKey(std::string_view modeName) {
    return std::string(modeName) + "_CurrentLevel";
}

std::optional<DateText::Moment> StoredDate(std::string_view key) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    return DateText::Parse(PlayerPrefs::GetString(key));
}

}  // namespace

void SaveLoad::SaveCoin() {
    if (savedGame) PlayerPrefs::SetInt(kCoin, savedGame->coins);
}

int SaveLoad::GetCoin() {
    return PlayerPrefs::GetInt(kCoin);
}
int SaveLoad::GetTimesPlay() {
    return PlayerPrefs::GetInt(kTimesPlay);
}
int SaveLoad::GetHighcore() {
    return PlayerPrefs::GetInt(kHighScore);
}
int SaveLoad::GetCurrentMission() {
    return PlayerPrefs::GetInt(kCurrentMission);
}
int SaveLoad::GetActiveLevel() {
    return PlayerPrefs::GetInt(Constants::ACTIVE_LEVEL);
}
void SaveLoad::SaveTimesPlay(int value) {
    PlayerPrefs::SetInt(kTimesPlay, value);
}
void SaveLoad::SaveCurrentMission(int value) {
    PlayerPrefs::SetInt(kCurrentMission, value);
}
void SaveLoad::SaveActiveLevel(int value) {
    PlayerPrefs::SetInt(Constants::ACTIVE_LEVEL, value);
}
void SaveLoad::SaveDieTimes(int value) {
    PlayerPrefs::SetInt(kDieTimes, value);
}

int SaveLoad::GetDieTimes() {
    return PlayerPrefs::HasKey(kDieTimes) ? PlayerPrefs::GetInt(kDieTimes) : 0;
}

int SaveLoad::SaveIncrDieTimes() {
    const int current = GetDieTimes();
    // The counter stops at the largest integer rather than wrapping to a negative count.
    const int next = current == INT_MAX ? current : current + 1;
    SaveDieTimes(next);
    return next;
}

void SaveLoad::SaveCurrentLevel(std::string_view modeName, int level) {
    PlayerPrefs::SetInt(CurrentLevelKey(modeName), level);
}

int SaveLoad::GetCurrentLevel(std::string_view modeName) {
    return PlayerPrefs::GetInt(CurrentLevelKey(modeName));
}

void SaveLoad::SaveLastScene(std::string_view sceneName) {
    PlayerPrefs::SetString(kLastSceneName, sceneName);
}
std::string SaveLoad::GetLastScene() {
    return PlayerPrefs::GetString(kLastSceneName, "");
}

void SaveLoad::SaveCurrentVersion(std::string_view version) {
    PlayerPrefs::SetString(Constants::CURRENT_VERSION, version);
}

std::string SaveLoad::GetCurrentVersion() {
    return PlayerPrefs::GetString(Constants::CURRENT_VERSION, "1.0.0");
}

void SaveLoad::SaveCurrentCharId(std::string_view id) {
    PlayerPrefs::SetString(Constants::CURRENT_CHAR_ID, id);
    if (savedGame) savedGame->currentCharId = std::string(id);
}

std::string SaveLoad::GetCurrentCharId() {
    return PlayerPrefs::GetString(Constants::CURRENT_CHAR_ID, "1");
}

void SaveLoad::SaveIsRate(int value) {
    PlayerPrefs::SetInt(Constants::IS_RATE, value);
}
bool SaveLoad::CheckIsRate() {
    return PlayerPrefs::GetInt(Constants::IS_RATE) != 0;
}

void SaveLoad::SaveLastPrizeDate(Moment moment) {
    PlayerPrefs::SetString(kLastPrizeDate, DateText::Format(moment));
}
std::optional<SaveLoad::Moment> SaveLoad::GetLastPrizeDate() {
    return StoredDate(kLastPrizeDate);
}

void SaveLoad::SaveLimitedLivesDate(Moment moment) {
    PlayerPrefs::SetString(Constants::LIMITED_LIVES_DATE, DateText::Format(moment));
}

std::optional<SaveLoad::Moment> SaveLoad::GetLastLimitedLivesDate() {
    return StoredDate(Constants::LIMITED_LIVES_DATE);
}

}  // namespace Lumora::Modules::Orbshift
