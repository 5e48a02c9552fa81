#include "main/Setup.h"

#include "engine/anim/Install.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiModule.h"

namespace gamehub {

void InstallApp(const engine::AppOptions& options) {
    engine::Renderer::Install(options);
    engine::anim::Install();
    engine::UiModule::Install();
    RegisterScenes();
}

}  // namespace gamehub
