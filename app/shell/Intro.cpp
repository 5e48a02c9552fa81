/*
 * Raises the frame-rate target on creation, then lets a routine wait out `duration` before loading
 * the hub.
 */
#include "app/shell/Intro.h"

#include "app/NumScene.h"

using namespace engine;

void Intro::OnCreate() { Application::SetTargetFrameRate(300); }

void Intro::OnStart() { StartRoutine(CountTo()); }

Routine Intro::CountTo() {
    co_await Wait::Seconds(duration);
    Scenes::LoadScene(static_cast<int>(NumScene::MainScene));
}
