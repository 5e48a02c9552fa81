/*
 * Decides after each game over whether to ask the ads facade for an interstitial. OnCreate fills
 * the unlock moment from the resource, InputTime turns it into seconds, and CheckDayToUnlockModes
 * compares that with the clock. ShowAdsInterGame uses the answer to choose between asking every
 * third time and asking every time. The counter is static and shared by all copies, while the
 * moment belongs to each copy.
 */
#include "ads/AdsGameManager.h"

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "engine/resources/Resources.h"

int AdsGameManager::countAds = 0;

namespace {

[[maybe_unused]] const bool registered =
    engine::Statics::Register(&AdsGameManager::countAds, [] { AdsGameManager::countAds = 0; });

// A missing, non-integer, negative or over-large value becomes 0, which also keeps the narrowing
// to int in range. For year, month and day 0 means unset; for the hour it is midnight.
int ReadInt(const nlohmann::json& record, const char* key) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number_integer()) return 0;
    const auto value = it->get<std::int64_t>();
    return value < 0 || value > 1'000'000 ? 0 : static_cast<int>(value);
}

void AskForInterstitial() {
    Orvik::PersistentSingleton<Orvik::Ads::AdsManager>::Instance()->ShowInterstitialAd(
        nullptr, nullptr, 0, Orvik::LevelDifficulty::Normal, "");
}

}  // namespace

void AdsGameManager::OnCreate() {
    ReadUnlockMoment();
    MonoSingleton<AdsGameManager>::OnCreate();
}

void AdsGameManager::ReadUnlockMoment() {
    const auto text = engine::Resources::LoadText(kUnlockResource);
    if (!text) return;
    // The last argument turns parse exceptions off. Bad text gives a discarded value, which is not
    // an object and so reaches the error branch.
    const auto record = nlohmann::json::parse(*text, nullptr, false);
    if (!record.is_object()) {
        engine::Log::Error("AdsGameManager: unlock_date is not a JSON object");
        return;
    }
    yearInput = ReadInt(record, "yearInput");
    monthInput = ReadInt(record, "monthInput");
    dateInput = ReadInt(record, "dateInput");
    hourInput = ReadInt(record, "hourInput");
}

std::int64_t AdsGameManager::CurrentTime() const {
    return engine::Clock::UnixSeconds();
}

std::optional<std::int64_t> AdsGameManager::InputTime() const {
    using namespace std::chrono;
    if (yearInput < 1 || yearInput > 9999 || hourInput < 0 || hourInput > 23) return std::nullopt;
    const year_month_day date{year{yearInput}, month{static_cast<unsigned>(monthInput)},
                              day{static_cast<unsigned>(dateInput)}};
    // ok() refuses a day that its month lacks: 2023-2-29 gives nullopt, while 2024-2-29 passes.
    if (monthInput < 1 || dateInput < 1 || !date.ok()) return std::nullopt;
    // For 1970-1-2 at hour 3 this is one day plus three hours: 86400 + 10800 = 97200 seconds.
    const auto moment = sys_days{date} + hours{hourInput};
    return duration_cast<seconds>(moment.time_since_epoch()).count();
}

bool AdsGameManager::CheckDayToUnlockModes() {
    const auto input = InputTime();
    if (!input) {
        // The check runs at every game over, so the flag keeps an unset date from filling the log.
        if (!_reportedUnset) {
            engine::Log::Error("AdsGameManager: the unlock date is not set (" +
                               std::to_string(yearInput) + "-" + std::to_string(monthInput) + "-" +
                               std::to_string(dateInput) + " " + std::to_string(hourInput) +
                               "h); locked games stay locked");
            _reportedUnset = true;
        }
        return false;
    }
    return CurrentTime() >= *input;
}

void AdsGameManager::ShowAdsInterGame() {
    ++countAds;
    const std::string count = std::to_string(countAds);
    if (!CheckDayToUnlockModes()) {
        // Game overs 1 and 2 pass quietly and 3, 6 and 9 ask. Counting goes on after the unlock
        // moment, but the remainder no longer matters there.
        if (countAds % 3 == 0) {
            AskForInterstitial();
            engine::Log::Info("countAds3ngaydau " + count);
        }
    } else {
        AskForInterstitial();
        engine::Log::Info("countAdssau3ngay " + count);
    }
    engine::Log::Info("countAds" + count);
}
