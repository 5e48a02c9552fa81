#include "games/colourgate/menus/GUIManager.h"

#include <ctime>

#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PlayerPrefs.h"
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

void SetLastGameMode(GameMode mode) {
    if (SaveLoad::savedGame) SaveLoad::savedGame->lastGameMode = mode;
}

int CoinCount() { return SaveLoad::savedGame ? SaveLoad::savedGame->coins : SaveLoad::GetCoin(); }

// The screenshot's file name: the local time as "yyyy-MM-dd-HHmmss.png".
std::string ScreenshotName() {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::LocalNow().time_since_epoch());
    const std::time_t t = static_cast<std::time_t>(seconds.count());
    std::tm parts{};
    gmtime_r(&t, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d-%H%M%S.png", &parts);
    return buffer;
}

}  // namespace

void GUIManager::Start() {
    if (!soundSource && !soundSourceTag.empty()) soundSource = GameObject::FindWithTag(soundSourceTag);
    if (!canvasMenu) canvasMenu = GameObject::FindWithTag(Constants::CANVAS_MENU_TAG);
    if (!canvasAbout) canvasAbout = GameObject::FindWithTag(Constants::CANVAS_ABOUT_TAG);
}

void GUIManager::Click() {
    if (!soundSource || !soundLoad) return;
    if (auto* source = soundSource->GetComponent<AudioSource>()) source->PlayOneShot(soundLoad);
}

void GUIManager::Delayed(Routine routine, bool withEffect) {
    delayTime = Time::unscaledTime();
    StartCoroutine(std::move(routine));
    if (withEffect && transitionEffect) Instantiate(transitionEffect, Vector3::zero, Quaternion::identity);
    Click();
}

Routine GUIManager::AfterDelay(std::function<void()> action) {
    while (Time::unscaledTime() < delayTime + loadDelay) co_await WaitForEndOfFrame{};
    Time::SetTimeScale(1);
    action();
}

void GUIManager::LoadLevel() {
    Delayed(AfterDelay([name = levelName] { SceneManager::LoadScene(name); }), true);
}

void GUIManager::LoadGameModeScene() {
    Delayed(AfterDelay([name = gameModeName, home = homeSceneName] {
                SceneManager::LoadScene(name);
                SaveLoad::SaveLastScene(home);
            }),
            true);
}

void GUIManager::LoadChallengeModeScene() {
    Delayed(AfterDelay([name = selectGameLevelScene, back = gameModeName] {
                SetLastGameMode(GameMode::ChallengeMode);
                SceneManager::LoadScene(name);
                SaveLoad::SaveLastScene(back);
            }),
            true);
}

void GUIManager::LoadReservedModeScene() {
    Delayed(AfterDelay([name = selectGameLevelScene, back = gameModeName] {
                SetLastGameMode(GameMode::ReservedMode);
                SceneManager::LoadScene(name);
                SaveLoad::SaveLastScene(back);
            }),
            true);
}

void GUIManager::LoadCaveModeScene() {
    Delayed(AfterDelay([name = selectGameLevelScene, back = gameModeName] {
                SetLastGameMode(GameMode::CaveMode);
                SceneManager::LoadScene(name);
                SaveLoad::SaveLastScene(back);
            }),
            true);
}

void GUIManager::LoadFlyModeScene() {
    Delayed(AfterDelay([name = selectGameLevelScene, back = gameModeName] {
                SetLastGameMode(GameMode::FlyMode);
                SceneManager::LoadScene(name);
                SaveLoad::SaveLastScene(back);
            }),
            true);
}

void GUIManager::LoadSplitModeScene() {
    Delayed(AfterDelay([name = selectGameLevelScene, back = gameModeName] {
                SetLastGameMode(GameMode::SplitMode);
                SceneManager::LoadScene(name);
                SaveLoad::SaveLastScene(back);
            }),
            true);
}

void GUIManager::LoadWheelPrizeScene() {
    Delayed(AfterDelay([name = wheelSceneName, home = homeSceneName] {
                SceneManager::LoadScene(name);
                SaveLoad::SaveLastScene(home);
            }),
            false);
}

void GUIManager::RestartLevel() {
    Delayed(AfterDelay([] { SceneManager::LoadScene(SceneManager::GetActiveScene().name); }), true);
}

void GUIManager::LoadURLMoreGames() {
    Delayed(AfterDelay([url = urlMoreGames] { Application::OpenURL(url); }), true);
}

void GUIManager::LoadMenuHomeGame() {
    if (auto* pool = FindObjectOfType<TrashMan>()) Destroy(pool->gameObject());
    if (auto* services = FindObjectOfType<ServiceManager>()) Destroy(services->gameObject());
    if (auto* item = FindObjectOfType<Item>()) Destroy(item->gameObject());
    if (auto* colorBall = FindObjectOfType<ColorBall>()) Destroy(colorBall->gameObject());
    SceneManager::LoadScene(1);
}

void GUIManager::GoToHomeScene() {
    Time::SetTimeScale(1);
    Click();
    SceneManager::LoadScene(homeSceneName);
}

void GUIManager::GoToShopScene() {
    Click();
    SceneManager::LoadScene(shopSceneName);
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
    if (buttonShare) buttonShare->interactable = false;
    if (isProcessing) return;
    Click();
    if (SaveLoad::savedGame) {
        GameInfo& record = *SaveLoad::savedGame;
        ++record.normalLives;
        ++record.levelLives;
        ++record.bonusNormalLives;
        ++record.bonusLevelLives;
        // The next start-menu load reads the file again; lives not written would be lost.
        SaveLoad::SaveGameInfo(record, Constants::SAVED_GAME_NAME);
    }
    StartCoroutine(ShareScreenshot());
}

Routine GUIManager::ShareScreenshot() {
    isProcessing = true;
    co_await WaitForEndOfFrame{};
    const std::filesystem::path path = DataFolder::File(ScreenshotName());
    if (!path.empty() && Renderer::Screenshot(path.string())) {
        GPServices::Instance().Share(CoinCount(), path.string());
    } else {
        Debug::LogWarning("GUIManager: the screenshot could not be written");
    }
    isProcessing = false;
    if (buttonShare) buttonShare->interactable = true;
}

void GUIManager::ShowLeaderBoard() { GPServices::Instance().ShowLeaderboard(); }

void GUIManager::ShowAchievement() { GPServices::Instance().ShowAchievements(); }

void GUIManager::ExitApp() { Application::Quit(); }

bool GUIManager::CheckIsLimitedLives(GameMode mode) const {
    if (!SaveLoad::savedGame) return false;
    if (mode == GameMode::NormalMode && SaveLoad::savedGame->normalLives <= 0) return true;
    return SaveLoad::savedGame->levelLives <= 0;
}

}  // namespace Lumora::Modules::Orbshift
