#include "app/shell/ChangeScene.h"

using namespace engine;

namespace MainScene {

void ChangeScene::Start() { Screen::SetOrientation(ScreenOrientation::Portrait); }

void ChangeScene::LoadSceneGame(int scene) { SceneManager::LoadScene(scene); }

}  // namespace MainScene
