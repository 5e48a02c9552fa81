/*
 * Handles the buttons of the menus and play scenes. Most scene changes go through Delayed, which
 * notes the request time and starts an AfterDelay routine that runs the real action once the wait
 * is over; a few handlers load at once instead. Handlers that lead to a level list first write the
 * chosen mode to the saved record, and many store a last scene that a back button can return to.
 * Sharing for lives credits the record, then runs a routine that takes the screenshot and hands it
 * to the share service.
 */
#include "games/colourgate/menus/GUIManager.h"

#include <ctime>

#include "engine/audio/AudioSource.h"
#include "engine/core/SafeMath.h"
#include "engine/render/Renderer.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "games/colourgate/actors/ColorBall.h"
#include "games/colourgate/actors/Item.h"
#include "games/colourgate/pool/TrashMan.h"
#include "games/colourgate/save/Constants.h"
#include "games/colourgate/save/SaveLoad.h"
#include "games/colourgate/services/GPServices.h"
#include "games/colourgate/services/ServiceManager.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {

// The mode goes into the file as well: the start menu reads the file again when it wakes, and the
// mode screen opens on the mode chosen last.
void SetLastGameMode(GameMode mode) {
    if (!SaveLoad::savedGame) return;
    SaveLoad::savedGame->lastGameMode = mode;
    SaveLoad::SaveGameInfo(*SaveLoad::savedGame, Constants::SAVED_GAME_NAME);
}

// The loaded record's coins come first; the separate getter serves only while no record is loaded.
int CoinCount() { return SaveLoad::savedGame ? SaveLoad::savedGame->coins : SaveLoad::GetCoin(); }

// The screenshot's file name: the local time as "yyyy-MM-dd-HHmmss.png".
std::string ScreenshotName() {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::LocalNow().time_since_epoch());
    const std::time_t t = static_cast<std::time_t>(seconds.count());
    std::tm parts{};
    // LocalNow has already been shifted to local time, so the UTC conversion is the right one
    // here; localtime_r would apply the zone offset a second time.
    gmtime_r(&t, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d-%H%M%S.png", &parts);
    return buffer;
}

}  // namespace

void GUIManager::OnStart() {
    // References already set are kept, and only empty ones are looked up by tag. An empty sound
    // tag skips the search.
    if (!soundSource && !soundSourceTag.empty()) soundSource = SceneObject::FindWithTag(soundSourceTag);
    if (!canvasMenu) canvasMenu = SceneObject::FindWithTag(Constants::CANVAS_MENU_TAG);
    if (!canvasAbout) canvasAbout = SceneObject::FindWithTag(Constants::CANVAS_ABOUT_TAG);
}

void GUIManager::Click() {
    if (!soundSource || !soundLoad) return;
    if (auto* source = soundSource->GetComponent<AudioSource>()) source->PlayOneShot(soundLoad);
}

void GUIManager::Delayed(Routine routine, bool withEffect) {
    // Set before the routine starts, so that its first check already measures from this request
    // and not from an earlier one.
    delayTime = Time::unscaledTime();
    StartRoutine(std::move(routine));
    if (withEffect && transitionEffect) Instantiate(transitionEffect, Vector3::zero, Quaternion::identity);
    Click();
}

// The wait reads delayTime afresh each frame, so a new request also holds back routines already
// waiting: with a delay of 1, clicks at 0 and 0.6 both act at about 1.6. Unscaled time lets the
// wait end even while the game is paused with a time scale of 0.
Routine GUIManager::AfterDelay(std::function<void()> action) {
    while (Time::unscaledTime() < delayTime + loadDelay) co_await Wait::FrameEnd{};
    // The time scale is global, so a paused value would otherwise still hold when the action loads
    // the next scene.
    Time::SetTimeScale(1);
    action();
}

void GUIManager::LoadLevel() {
    Delayed(AfterDelay([name = levelName] { Scenes::LoadScene(name); }), true);
}

void GUIManager::LoadGameModeScene() {
    // The names are copied into the lambda when the button is pressed, so a later change to the
    // fields does not affect a request already waiting.
    Delayed(AfterDelay([name = gameModeName, home = homeSceneName] {
                Scenes::LoadScene(name);
                SaveLoad::SaveLastScene(home);
            }),
            true);
}

void GUIManager::LoadChallengeModeScene() {
    Delayed(AfterDelay([name = selectGameLevelScene, back = gameModeName] {
                // Stored before the load because LevelManager reads lastGameMode when it starts
                // and picks the level table from it.
                SetLastGameMode(GameMode::ChallengeMode);
                Scenes::LoadScene(name);
                // Makes the mode screen the target of LevelManager's way back from the level list.
                SaveLoad::SaveLastScene(back);
            }),
            true);
}

void GUIManager::LoadReservedModeScene() {
    Delayed(AfterDelay([name = selectGameLevelScene, back = gameModeName] {
                SetLastGameMode(GameMode::ReservedMode);
                Scenes::LoadScene(name);
                SaveLoad::SaveLastScene(back);
            }),
            true);
}

void GUIManager::LoadCaveModeScene() {
    Delayed(AfterDelay([name = selectGameLevelScene, back = gameModeName] {
                SetLastGameMode(GameMode::CaveMode);
                Scenes::LoadScene(name);
                SaveLoad::SaveLastScene(back);
            }),
            true);
}

void GUIManager::LoadFlyModeScene() {
    Delayed(AfterDelay([name = selectGameLevelScene, back = gameModeName] {
                SetLastGameMode(GameMode::FlyMode);
                Scenes::LoadScene(name);
                SaveLoad::SaveLastScene(back);
            }),
            true);
}

void GUIManager::LoadSplitModeScene() {
    Delayed(AfterDelay([name = selectGameLevelScene, back = gameModeName] {
                SetLastGameMode(GameMode::SplitMode);
                Scenes::LoadScene(name);
                SaveLoad::SaveLastScene(back);
            }),
            true);
}

void GUIManager::LoadWheelPrizeScene() {
    // The only delayed change that asks for no transition effect; the click still plays.
    Delayed(AfterDelay([name = wheelSceneName, home = homeSceneName] {
                Scenes::LoadScene(name);
                SaveLoad::SaveLastScene(home);
            }),
            false);
}

void GUIManager::RestartLevel() {
    // The active scene is looked up when the delay ends, not when the button is pressed.
    Delayed(AfterDelay([] { Scenes::LoadScene(Scenes::GetActiveScene().name); }), true);
}

void GUIManager::LoadURLMoreGames() {
    Delayed(AfterDelay([url = urlMoreGames] { Application::OpenURL(url); }), true);
}

void GUIManager::LoadMenuHomeGame() {
    // The first object found of each of these types is removed before the load. The scene is then
    // loaded at once and by index, so reordering the scene list changes where this leads.
    if (auto* pool = FindFirst<TrashMan>()) Destroy(pool->sceneObject());
    if (auto* services = FindFirst<ServiceManager>()) Destroy(services->sceneObject());
    if (auto* item = FindFirst<Item>()) Destroy(item->sceneObject());
    if (auto* colorBall = FindFirst<ColorBall>()) Destroy(colorBall->sceneObject());
    Scenes::LoadScene(1);
}

void GUIManager::GoToHomeScene() {
    // This path skips AfterDelay, so it has to restore the time scale itself.
    Time::SetTimeScale(1);
    Click();
    Scenes::LoadScene(homeSceneName);
}

void GUIManager::GoToShopScene() {
    Click();
    Scenes::LoadScene(shopSceneName);
    // LevelManager goes back to this scene after an owned character is picked in the shop.
    SaveLoad::SaveLastScene("OB_StartMenu");
}

void GUIManager::RateApp() {
    Click();
    if (!appStoreUrl.empty()) Application::OpenURL(appStoreUrl);
}

void GUIManager::RateToUnlock() {
    Click();
    if (!appStoreUrl.empty()) Application::OpenURL(appStoreUrl);
    SaveLoad::SaveIsRate(1);
}

void GUIManager::OpenFacebookUrl() {
    Click();
    if (!facebookUrl.empty()) Application::OpenURL(facebookUrl);
}

void GUIManager::OpenCanvasAbout() {
    if (canvasMenu) canvasMenu->SetActive(false);
    if (canvasAbout) canvasAbout->SetActive(true);
    if (circlePanel) circlePanel->SetActive(false);
    Click();
}

void GUIManager::CloseCanvasAbout() {
    if (canvasMenu) canvasMenu->SetActive(true);
    if (canvasAbout) canvasAbout->SetActive(false);
    if (circlePanel) circlePanel->SetActive(true);
}

void GUIManager::OpenShareUI() {
    Click();
    GPServices::Instance().Share(CoinCount());
}

void GUIManager::OpenShareUIForLives() {
    // Switched off before anything else, so further presses cannot earn more lives while a share
    // is running. ShareScreenshot switches it on again when it ends.
    if (buttonShare) buttonShare->interactable = false;
    if (isProcessing) return;
    Click();
    // All four counters gain one life, before the screenshot is taken, so the reward does not
    // depend on the share's result.
    if (SaveLoad::savedGame) {
        GameInfo& record = *SaveLoad::savedGame;
        for (std::int32_t* counter :
             {&record.normalLives, &record.levelLives, &record.bonusNormalLives, &record.bonusLevelLives})
            *counter = AddClamped(*counter, 1);
        // The next start-menu load reads the file again; lives not written would be lost.
        SaveLoad::SaveGameInfo(record, Constants::SAVED_GAME_NAME);
    }
    StartRoutine(ShareScreenshot());
}

Routine GUIManager::ShareScreenshot() {
    // Set before the first wait, so that OpenShareUIForLives turns away calls made while this
    // routine is suspended.
    isProcessing = true;
    // The picture is taken at the end of the frame, when its drawing is done.
    co_await Wait::FrameEnd{};
    const std::filesystem::path path = DataFolder::File(ScreenshotName());
    if (!path.empty() && Renderer::Screenshot(path.string())) {
        GPServices::Instance().Share(CoinCount(), path.string());
    } else {
        Log::Warning("GUIManager: the screenshot could not be written");
    }
    // Success and failure both reach this point, so a failed screenshot does not leave the button
    // dead.
    isProcessing = false;
    if (buttonShare) buttonShare->interactable = true;
}

void GUIManager::ShowLeaderBoard() { GPServices::Instance().ShowLeaderboard(); }

void GUIManager::ShowAchievement() { GPServices::Instance().ShowAchievements(); }

void GUIManager::ExitApp() { Application::Quit(); }

bool GUIManager::CheckIsLimitedLives(GameMode mode) const {
    // Without a loaded record no limit is reported.
    if (!SaveLoad::savedGame) return false;
    if (mode == GameMode::NormalMode && SaveLoad::savedGame->normalLives <= 0) return true;
    return SaveLoad::savedGame->levelLives <= 0;
}

}  // namespace Lumora::Modules::Orbshift
