#include "app/shell/UIManager.h"

#include "app/NumScene.h"
#include "engine/store/PlayerPrefs.h"

using namespace engine;

void UIManager::Awake() { HideMenu(); }

void UIManager::ShowMenu() {
    if (panelMenu) panelMenu->SetActive(true);
}

void UIManager::HideMenu() {
    if (panelMenu) panelMenu->SetActive(false);
}

void UIManager::OnUserClickAdsSettings() {
    PlayerPrefs::SetInt("npa", -1);
    SceneManager::LoadScene(static_cast<int>(NumScene::IntroScene));
}
