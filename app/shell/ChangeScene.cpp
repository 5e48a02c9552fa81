/*
 * Sets portrait orientation when the hub starts and loads whatever build index it is handed.
 */
#include "app/shell/ChangeScene.h"

using namespace engine;

namespace MainScene {

void ChangeScene::OnStart() { Screen::SetOrientation(ScreenOrientation::Portrait); }

void ChangeScene::LoadSceneGame(int scene) { Scenes::LoadScene(scene); }

}  // namespace MainScene
