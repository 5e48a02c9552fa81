/*
 * Reads and writes each saved value straight through engine::Prefs, so the class itself holds only
 * the living instance and the developer-key flag. Levels and prices are corrected as they are
 * read, while the stored value stays as it was. A new player is recognised by a missing marker
 * key, and the wake-up then writes the starting values. The developer shortcuts change a value and
 * reload the active scene, so that whatever reads the store at scene start picks it up.
 */
#include "games/miningmerge/GameManager.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/store/Prefs.h"

namespace Digfuse {

GameManager* GameManager::instance = nullptr;

namespace {
// Nothing reads this constant; it exists so that its initialiser registers the callback that
// clears the instance pointer.
[[maybe_unused]] const bool registered =
    engine::Statics::Register(&GameManager::instance, [] { GameManager::instance = nullptr; });

constexpr const char* kMarker = "firsttime_genaral";
// One below the int maximum, because LevelPlan::Generate adds 1 to the level index and would
// overflow at the maximum itself.
constexpr int kHighestLevel = std::numeric_limits<int>::max() - 1;

std::string MonsterKey(int index) {
    return "monster_type" + std::to_string(index);
}
std::string WarriorKey(int index) {
    return "warrior_type" + std::to_string(index);
}
}  // namespace

void GameManager::OnCreate() {
    // A second manager gives way to the kept one. It never loads the developer-key flag, which
    // stays false.
    if (instance != nullptr && instance != this) {
        engine::Destroy(sceneObject());
    } else {
        instance = this;
        engine::World::KeepAcrossScenes(sceneObject());
        developerKeys_ = DeveloperKeysEnabled();
    }
    // Runs for a copy as well. After resetall the kept manager does not wake again, so it is a
    // copy in the reloaded scene that finds the marker gone and writes the starting values.
    onstartfirsttime();
}

void GameManager::OnDestroyed() {
    // A copy that destroyed itself ends here too; without the check it would clear the pointer to
    // the kept manager.
    if (instance == this) instance = nullptr;
}

void GameManager::OnFrame() {
    if (instance != this || !developerKeys_) return;
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::U)) {
        setcoin(50000);
        ReloadActiveScene();
    }
    if (Input::GetKeyDown(KeyCode::R)) resetall();
    if (Input::GetKeyDown(KeyCode::M)) {
        set_count_active_warrior(16);
        engine::Log::Info("15");
        ReloadActiveScene();
    }
    if (Input::GetKeyDown(KeyCode::N)) {
        // The sum is made in long long: 2147483640 + 10 would overflow an int, but here it is cut
        // to 2147483646 before narrowing.
        const long long next = static_cast<long long>(getlevel()) + 10;
        setLevel(static_cast<int>(std::min<long long>(next, kHighestLevel)));
        ReloadActiveScene();
    }
}

bool GameManager::DeveloperKeysEnabled() {
    const auto text = engine::Resources::LoadText("app_settings");
    if (!text) return false;
    // With exceptions turned off, malformed text gives a discarded value, which fails the
    // is_object test below and leaves the keys off.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("developerKeys")) return false;
    if (!json["developerKeys"].is_boolean()) {
        engine::Log::Warning(
            "app_settings: \"developerKeys\" is not true or false; the developer keys stay off");
        return false;
    }
    return json["developerKeys"].get<bool>();
}

void GameManager::ReloadActiveScene() {
    engine::Scenes::LoadScene(engine::Scenes::GetActiveScene().buildIndex);
}

int GameManager::getlevel() const {
    return SavedLevel();
}

// A missing key reads as 0, the first level. Out-of-range values are replaced only in the result:
// -5 gives 0 and 2147483647 gives 2147483646, with a warning on each read until a valid level is
// saved.
int GameManager::SavedLevel() {
    const int level = engine::Prefs::GetInt("level_general", 0);
    if (level < 0) {
        engine::Log::Warning("Digfuse: \"level_general\" " + std::to_string(level) +
                             " is below 0; reading 0");
        return 0;
    }
    if (level > kHighestLevel) {
        engine::Log::Warning("Digfuse: \"level_general\" is at the int range's end; reading " +
                             std::to_string(kHighestLevel));
        return kHighestLevel;
    }
    return level;
}
void GameManager::setLevel(int lv) {
    engine::Prefs::SetInt("level_general", lv);
}
int GameManager::getcoin() const {
    return engine::Prefs::GetInt("coin", kStartCoins);
}
void GameManager::setcoin(int nbr) {
    engine::Prefs::SetInt("coin", nbr);
}

// A missing key reads as 0 and so falls under the same rule as a low price: 0 or 3 gives 4, while
// 4 and above pass unchanged.
int GameManager::ReadPrice(const char* key) {
    const int price = engine::Prefs::GetInt(key, 0);
    if (price < kFirstPrice) {
        engine::Log::Warning(std::string("Digfuse: \"") + key + "\" " + std::to_string(price) +
                             " is below the first price; using " + std::to_string(kFirstPrice));
        return kFirstPrice;
    }
    return price;
}
int GameManager::get_actual_coin_monster() const {
    return ReadPrice("coin_monster");
}
void GameManager::set_actual_coin_monster(int nbr) {
    engine::Prefs::SetInt("coin_monster", nbr);
}
int GameManager::get_actual_coin_warrior() const {
    return ReadPrice("coin_warrior");
}
void GameManager::set_actual_coin_warrior(int nbr) {
    engine::Prefs::SetInt("coin_warrior", nbr);
}
void GameManager::set_count_active_monster(int nbr) {
    engine::Prefs::SetInt("count_monster", nbr);
}
void GameManager::set_count_active_warrior(int nbr) {
    engine::Prefs::SetInt("count_warrior", nbr);
}
int GameManager::get_sound() const {
    return engine::Prefs::GetInt("sound", 0);
}
void GameManager::set_sound(int sd) {
    engine::Prefs::SetInt("sound", sd);
}
int GameManager::get_vibration() const {
    return engine::Prefs::GetInt("vibration", 0);
}
void GameManager::set_vibration(int vb) {
    engine::Prefs::SetInt("vibration", vb);
}
int GameManager::get_save_monster(int index) const {
    return engine::Prefs::GetInt(MonsterKey(index), 0);
}
void GameManager::set_save_monster(int index, int type) {
    engine::Prefs::SetInt(MonsterKey(index), type);
}
int GameManager::get_save_warrior(int index) const {
    return engine::Prefs::GetInt(WarriorKey(index), 0);
}
void GameManager::set_save_warrior(int index, int type) {
    engine::Prefs::SetInt(WarriorKey(index), type);
}

// Clears rather than saves: all fifteen monster slots are set to 0, whatever the board holds.
void GameManager::save_monster_details() {
    for (int i = 0; i < kSlotCount; ++i) set_save_monster(i, 0);
}
void GameManager::save_warrior_details() {
    for (int i = 0; i < kSlotCount; ++i) set_save_warrior(i, 0);
}

void GameManager::onstartfirsttime() {
    // Only the presence of the key counts, so the 0 stored under it below still marks the player
    // as known.
    if (engine::Prefs::HasKey(kMarker)) return;
    setLevel(0);
    engine::Prefs::SetInt(kMarker, 0);
    setcoin(kStartCoins);
    set_count_active_warrior(1);
    set_count_active_monster(1);
    set_actual_coin_warrior(kFirstPrice);
    set_actual_coin_monster(kFirstPrice);
    set_sound(1);
    set_vibration(1);
    save_monster_details();
    save_warrior_details();
    // The starter units, type 1 in monster slot 2 and warrior slot 12, must come after the two
    // clearing calls, which would wipe them.
    set_save_monster(2, 1);
    set_save_warrior(12, 1);
}

// Deletes only the marker; the other values stay until onstartfirsttime next runs and overwrites
// them.
void GameManager::resetall() {
    engine::Prefs::DeleteKey(kMarker);
    ReloadActiveScene();
}

}  // namespace Digfuse
