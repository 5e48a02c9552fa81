#pragma once
// Fixtures for the mining merge game's tests: the whole app opened on the board with chosen saved
// values, slot positions on the screen, and drags from slot to slot through the real rays.
#include <functional>
#include <string>
#include <vector>

#include "app/NumScene.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/services/AdService.h"
#include "engine/store/Prefs.h"
#include "games/miningmerge/DigfuseScenes.h"
#include "games/miningmerge/GameController.h"
#include "games/miningmerge/GameManager.h"
#include "games/miningmerge/Players.h"
#include "games/miningmerge/UiManager.h"
#include "tests/support/TestApp.h"

namespace digfuse_test {

inline constexpr const char* kAfterUnlock = "2027-03-01T10:00:00Z";
inline constexpr int kGameScene = static_cast<int>(NumScene::GameDigfuseScene);

inline testing_support::TestApp::Settings AtHub() {
    testing_support::TestApp::Settings settings;
    settings.options.scene = std::to_string(static_cast<int>(NumScene::MainScene));
    settings.options.seed = 1;
    settings.options.now = kAfterUnlock;
    return settings;
}

// Writes `before` into the store from the hub, then opens the board and lets it settle.
inline void OpenBoard(testing_support::TestApp& app, const std::function<void()>& before = {}) {
    app.Frames(2);
    if (before) before();
    engine::Scenes::LoadScene(kGameScene);
    app.Until([] { return engine::Scenes::GetActiveScene().buildIndex == kGameScene; }, 2);
    app.Frames(3);
}

inline Digfuse::GameController* Board() {
    return engine::FindFirst<Digfuse::GameController>();
}
inline Digfuse::Players* Side() {
    return engine::FindFirst<Digfuse::Players>();
}

inline Digfuse::Cadre* Slot(int index) {
    return Board()->list_cadres[static_cast<std::size_t>(index)].get();
}

// The slot's middle on the screen, in logical pixels from the top left.
inline engine::Vector2 SlotOnScreen(int index) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(Digfuse::SlotPosition(index) +
                                                                         engine::Vector3(0, 0.2f, 0));
    return {s.x, static_cast<float>(engine::Screen::height()) - s.y};
}

inline void DragSlot(testing_support::TestApp& app, int from, int to) {
    const engine::Vector2 a = SlotOnScreen(from);
    const engine::Vector2 b = SlotOnScreen(to);
    app.Drag(a.x, a.y, b.x, b.y, 0.3f);
    app.Frames(1);
}

// Slot indices in the free list, in its order.
inline std::vector<int> FreeSlots() {
    std::vector<int> free;
    for (const auto& entry : Board()->list_empty_cadres) {
        for (std::size_t i = 0; i < Board()->list_cadres.size(); ++i)
            if (Board()->list_cadres[i].get() == entry.get()) free.push_back(static_cast<int>(i));
    }
    return free;
}

// Every slot's level as shown: monster levels positive, warrior levels negative, 0 empty.
inline std::vector<int> Shown() {
    std::vector<int> shown;
    for (const auto& entry : Board()->list_cadres) {
        const Digfuse::Cadre* slot = entry.get();
        int level = 0;
        for (std::size_t i = 0; i < slot->list_dinosaurs.size(); ++i)
            if (slot->list_dinosaurs[i]->activeSelf()) level = static_cast<int>(i) + 1;
        for (std::size_t i = 0; i < slot->list_warriors.size(); ++i)
            if (slot->list_warriors[i]->activeSelf()) level = -(static_cast<int>(i) + 1);
        shown.push_back(level);
    }
    return shown;
}

// The saved slot keys in the same form.
inline std::vector<int> Saved() {
    std::vector<int> saved;
    for (int i = 0; i < Digfuse::GameManager::kSlotCount; ++i) {
        const int warrior = engine::Prefs::GetInt("warrior_type" + std::to_string(i));
        saved.push_back(warrior != 0 ? -warrior : engine::Prefs::GetInt("monster_type" + std::to_string(i)));
    }
    return saved;
}

// Writes a whole board in the Shown() form.
inline void SaveBoard(const std::vector<int>& board) {
    engine::Prefs::SetInt("firsttime_genaral", 0);
    for (std::size_t i = 0; i < board.size(); ++i) {
        const std::string index = std::to_string(i);
        engine::Prefs::SetInt("monster_type" + index, board[i] > 0 ? board[i] : 0);
        engine::Prefs::SetInt("warrior_type" + index, board[i] < 0 ? -board[i] : 0);
    }
}

// Whether a log line of any level holds `part`.
inline bool Logged(const testing_support::TestApp& app, std::string_view part) {
    for (engine::LogLevel level :
         {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error})
        for (const std::string& line : app.log().texts(level))
            if (line.find(part) != std::string::npos) return true;
    return false;
}

// Loads finish at once and ads wait for the test to close them.
inline void WaitingAds() {
    engine::AdBehaviour behaviour;
    behaviour.loadSeconds = 0;
    behaviour.autoClose = false;
    behaviour.closeAfterSeconds = 0;
    behaviour.rewardedSeconds = 0;
    engine::AdService::SetBehaviour(behaviour);
}

}  // namespace digfuse_test
