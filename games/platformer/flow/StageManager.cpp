/*
 * Runs the stage flow from one index, CurrentStageIndex, where 0 is the lobby and maxIndex the
 * last stage. OnStart sizes the progress lists, merges the saved progress in and loads the lobby;
 * from then on LoadStage is the one place that swaps the placed stage and the buttons that go with
 * it. OnStageEnded either loads a stage at once or saves and opens a menu after a delay, and the
 * menu's callbacks lead back to LoadStage. Each load stops the game through StartTransition, and
 * the overlay's end event starts it again. A stage found in the scene at start skips the loading,
 * and its end only reloads the scene.
 */
#include "games/platformer/flow/StageManager.h"

#include <algorithm>

#include "ads/AdAssignment.h"
#include "app/NumScene.h"
#include "engine/store/Prefs.h"
#include "games/platformer/keys/InputManager.h"
#include "games/platformer/lobby/ChooseStageManager.h"
#include "games/platformer/physics/Helper.h"
#include "games/platformer/save/SaveLoadManager.h"

namespace Tandemtrek {
namespace {

// An unlinked or destroyed reference gives null here and is skipped, so scene links may be left
// empty.
void Show(const engine::Ref<engine::SceneObject>& object, bool visible) {
    if (engine::SceneObject* target = object.get()) target->SetActive(visible);
}

AdAssignment* Ads() {
    return Tools::PersistentSingleton<AdAssignment>::Instance();
}

// Without a MenuManager no menu counts as shown.
bool MenuShown() {
    const MenuManager* menus = MenuManager::Instance();
    return menus != nullptr && menus->IsMenuShown();
}

}  // namespace

void StageManager::OnStart() {
    Show(UICanvas, true);
    // The menu keeps these callbacks, so they hold a reference that is checked at call time, not a
    // bare pointer; a call after this manager is gone does nothing.
    engine::Ref<StageManager> self(this);
    const auto call = [self](void (StageManager::*method)()) {
        return [self, method] {
            if (StageManager* stages = self.get()) (stages->*method)();
        };
    };
    if (MenuManager* menus = MenuManager::Instance())
        menus->InitMenuFunctions(call(&StageManager::GoToMenu), call(&StageManager::Replay),
                                 call(&StageManager::NextStageWithAds));

    // With no stages this is -1, and LoadStage then refuses every index, 0 included.
    maxIndex = static_cast<int>(Stages.size()) - 1;
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (saves == nullptr)
        engine::Log::Warning("StageManager: no SaveLoadManager in the scene; progress is not kept");
    GameProgressData saved = saves != nullptr ? saves->LoadProgress() : GameProgressData::Default();
    // Must come before the copying below, which matches saved entries to stages purely by
    // position.
    earlierStageLists.MapOnto(saved, Stages.size());
    UnlockedStages.assign(Stages.size(), false);
    PassedStages.assign(Stages.size(), false);
    if (unlockAll) std::fill(UnlockedStages.begin(), UnlockedStages.end(), true);

    if (engine::SceneObject::FindWithTag("Stage") != nullptr) {
        isDebug = true;
        return;
    }
    // Copies only the overlap: a saved list longer than the stage list is cut, and with a shorter
    // one the remaining stages keep the values set above. With 6 stages and 4 saved entries,
    // entries 4 and 5 are untouched.
    const std::size_t unlocked = std::min(UnlockedStages.size(), saved.UnlockedStages->size());
    std::copy_n(saved.UnlockedStages->begin(), unlocked, UnlockedStages.begin());
    const std::size_t passed = std::min(PassedStages.size(), saved.PassedStages->size());
    std::copy_n(saved.PassedStages->begin(), passed, PassedStages.begin());
    LoadStage(0);
    if (engine::Prefs::GetInt("ShowPopupMultiplier", 0) == 0) {
        // The flag is set before the popup opens, so it is offered once per stored preferences,
        // whether or not a MenuManager is there to show it.
        engine::Prefs::SetInt("ShowPopupMultiplier", 1);
        if (MenuManager* menus = MenuManager::Instance())
            menus->ShowMenu(MenuManager::MenuType::AllowMutilPlayer, 0);
    }
}

// Replaces the placed stage with the one at `index`. An index outside 0..maxIndex is logged and
// changes nothing, so the current stage stays and the game is not stopped.
void StageManager::LoadStage(int index) {
    if (index < 0 || index > maxIndex) {
        engine::Log::Error("Can not load stage: max index: " + std::to_string(maxIndex) +
                           " - requested index: " + std::to_string(index));
        return;
    }
    StartTransition();
    // The chooser stays open behind a character walking on to the lobby's exit door; any stage
    // load closes it.
    if (ChooseStageManager* chooser = ChooseStageManager::Instance()) Show(chooser->chooseStageCanvas, false);
    CurrentStageIndex = index;
    // Reaching a stage unlocks it; -1 leaves the passed list alone.
    SaveProgress(index, -1);
    if (engine::SceneObject* stage = currentStage.get()) engine::Destroy(stage);
    currentStage = engine::Instantiate(Stages[static_cast<std::size_t>(index)]);

    const bool lobby = index == 0;
    if (engine::Text* title = stageTitle.get()) {
        title->sceneObject()->SetActive(!lobby);
        if (!lobby) title->text = "STAGE " + std::to_string(index);
    }
    Show(pauseButton, !lobby);
    Show(homeMainButton, !lobby);
    // Skipping needs a stage to go to. With maxIndex 4 the button shows on stages 1 to 3 and is
    // hidden in the lobby and on stage 4.
    Show(skipButton, !lobby && index < maxIndex);
}

// Stops the game first, then triggers the fade; TransitionCanvas::ResumeGame restarts it at the
// fade's end unless a menu is open.
void StageManager::StartTransition() {
    Helper::PauseGame();
    if (engine::Animator* animator = transitionCanvas.get()) animator->SetTrigger("isTransition");
}

// Marks only add progress, nothing here clears one. Either index may be out of range, -1 by
// convention, to leave its list unchanged; the whole of both lists is then handed to the save
// manager.
void StageManager::SaveProgress(int unlockIndex, int passIndex) {
    if (unlockIndex >= 0 && static_cast<std::size_t>(unlockIndex) < UnlockedStages.size())
        UnlockedStages[static_cast<std::size_t>(unlockIndex)] = true;
    if (passIndex >= 0 && static_cast<std::size_t>(passIndex) < PassedStages.size())
        PassedStages[static_cast<std::size_t>(passIndex)] = true;
    // Counted even when there is no SaveLoadManager to take the request.
    ++saveRequests_;
    if (SaveLoadManager* saves = SaveLoadManager::Instance())
        saves->SaveProgress(UnlockedStages, PassedStages);
}

// False on the last stage: with maxIndex 4 and stage 4 current, next is 5 and is rejected before
// the list is read.
bool StageManager::IsNextStageUnlocked() const {
    const int next = CurrentStageIndex + 1;
    return next >= 0 && next <= maxIndex && static_cast<std::size_t>(next) < UnlockedStages.size() &&
           UnlockedStages[static_cast<std::size_t>(next)];
}

void StageManager::OnStageEnded(bool isPassed, const std::string& reason) {
    engine::Log::Info("Stage ended: " + reason);
    if (isDebug) {
        ReloadScene();
        return;
    }
    // The lobby has to be tested first below, since index 0 is also under maxIndex and would
    // otherwise open the Passed menu.
    const int index = CurrentStageIndex;
    if (isPassed && index == 0) {
        // The lobby's exit leads to the highest unlocked stage. The scan runs downwards and stops
        // at the first hit: with 1, 2 and 3 unlocked out of 5, target is 3; with none unlocked it
        // stays 1.
        int target = 1;
        for (int i = maxIndex; i >= 1; --i) {
            if (UnlockedStages[static_cast<std::size_t>(i)]) {
                target = i;
                break;
            }
        }
        LoadStage(target);
    } else if (isPassed && index < maxIndex) {
        // Saved before the delay, so the pass is recorded even if the menu never gets to open.
        SaveProgress(index + 1, index);
        ShowMenuAfterDelay(MenuManager::MenuType::Passed, index);
    } else if (isPassed) {
        // The last stage has no next one to unlock, so it names itself for both lists.
        SaveProgress(index, index);
        ShowMenuAfterDelay(MenuManager::MenuType::FinalStage, 0);
    } else {
        ShowMenuAfterDelay(MenuManager::MenuType::Failed, index);
    }
}

void StageManager::ShowMenuAfterDelay(MenuManager::MenuType menuType, int stage) {
    StartRoutine(MenuAfterDelay(menuType, stage));
}

engine::Routine StageManager::MenuAfterDelay(MenuManager::MenuType menuType, int stage) {
    // The stage number travels as a parameter, so the menu gets the stage that ended even if
    // CurrentStageIndex changes during the wait. The MenuManager is looked up only afterwards, as
    // it may be gone by then.
    co_await engine::Wait::Seconds(endStageDelay);
    if (MenuManager* menus = MenuManager::Instance()) menus->ShowMenu(menuType, stage);
}

// Loads without an interstitial; the skip key uses it after its rewarded video. On the last stage
// LoadStage refuses the index.
void StageManager::NextStage() {
    LoadStage(CurrentStageIndex + 1);
}

void StageManager::NextStageWithAds() {
    LoadStageAfterAds(CurrentStageIndex + 1);
}

void StageManager::Replay() {
    LoadStageAfterAds(CurrentStageIndex);
}

void StageManager::GoToMenu() {
    LoadStage(0);
}

void StageManager::LoadStageAfterAds(int index) {
    // The load follows straight on and takes no result from the ad.
    Ads()->ShowInterstitial("", 0);
    LoadStage(index);
}

void StageManager::IsEnableScript(bool enable) {
    scriptEnabled_ = enable;
}

void StageManager::OnFrame() {
    if (!scriptEnabled_) return;
    const InputManager* input = InputManager::Instance();
    if (input == nullptr) return;
    // Keys act on Release, which readers see for one frame, so one press gives one action.
    const bool pause = input->IsButton(GameKey::Pause, {KeyState::Release});
    const bool skip = input->IsButton(GameKey::Skip, {KeyState::Release});
    // An open menu blocks pause and skip, so a second menu is not stacked on it. If both keys are
    // released together, pause wins.
    if (CurrentStageIndex != 0 && !MenuShown()) {
        if (pause) {
            if (MenuManager* menus = MenuManager::Instance())
                menus->ShowMenu(MenuManager::MenuType::Pause, CurrentStageIndex);
        } else if (skip && CurrentStageIndex < maxIndex) {
            // The video ends later, when the scene may have changed, so the callback checks that
            // this manager still exists.
            engine::Ref<StageManager> self(this);
            Ads()->ShowRewardedVideo(
                [self] {
                    if (StageManager* stages = self.get()) stages->NextStage();
                },
                nullptr, "", 0);
        }
    }
    if (isDebug && pause) ReloadScene();
    if (CurrentStageIndex == 0 && input->IsButton(GameKey::GDPR, {KeyState::Release}))
        if (MenuManager* menus = MenuManager::Instance()) menus->ShowGDPR();
    if (input->IsButton(GameKey::BackMenu, {KeyState::Release})) BackHomeMain();
}

void StageManager::BackHomeMain() {
    // A home key pressed while the game is stopped must not leave the next scene stopped.
    Helper::ResumeGame();
    engine::Scenes::LoadScene(static_cast<int>(NumScene::MainScene));
}

void StageManager::ReloadScene() {
    // A reload from a stopped game (the out-of-hearts popup) must not start the stage stopped.
    Helper::ResumeGame();
    engine::Scenes::LoadScene(engine::Scenes::GetActiveScene().buildIndex);
}

}  // namespace Tandemtrek
