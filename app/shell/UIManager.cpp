/*
 * Shows and hides the settings panel, and sends the player back to the consent question.
 */
#include "app/shell/UIManager.h"

#include "app/NumScene.h"
#include "engine/store/Prefs.h"

using namespace engine;

void UIManager::OnCreate() { HideMenu(); }

void UIManager::ShowMenu() {
    if (panelMenu) panelMenu->SetActive(true);
}

void UIManager::HideMenu() {
    if (panelMenu) panelMenu->SetActive(false);
}

void UIManager::OnUserClickAdsSettings() {
    // Loading accepts only 0 and 1 as answers, so -1 opens the popup again.
    Prefs::SetInt("npa", -1);
    Scenes::LoadScene(static_cast<int>(NumScene::IntroScene));
}
