/*
 * Forwards two button actions to the engine: loading the scene numbered demoLevelId, and quitting.
 */
#include "kits/shooter/props/MainMenu.h"

#include "engine/core/Application.h"
#include "engine/core/Scenes.h"

namespace MossgateFPS {

void MainMenu::LoadDemoLevel() {
    engine::Scenes::LoadScene(demoLevelId);
}

void MainMenu::Quit() {
    engine::Application::Quit();
}

}  // namespace MossgateFPS
