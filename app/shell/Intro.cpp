#include "app/shell/Intro.h"

#include "app/NumScene.h"

using namespace engine;

void Intro::Awake() { Application::SetTargetFrameRate(300); }

void Intro::Start() { StartCoroutine(CountTo()); }

Routine Intro::CountTo() {
    co_await WaitForSeconds(duration);
    SceneManager::LoadScene(static_cast<int>(NumScene::MainScene));
}
