// The app's scene table: every scene by build index and name. Indices 0 to 9 are fixed by NumScene;
// the colour-gate and train games' further scenes follow, loaded by name.
#include "app/NumScene.h"
#include "engine/core/SceneManager.h"
#include "main/Setup.h"

namespace gamehub {

namespace {
void Add(NumScene index, const char* name, engine::SceneManager::Builder builder) {
    engine::SceneManager::Register(static_cast<int>(index), name, std::move(builder));
}
}  // namespace

void RegisterScenes() {
    engine::SceneManager::ClearTable();
    Add(NumScene::IntroScene, "IntroScene", [] {});
}

}  // namespace gamehub
