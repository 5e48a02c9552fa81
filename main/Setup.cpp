#include "main/Setup.h"

#include "engine/core/SceneManager.h"

namespace gamehub {

void RegisterScenes() {}

void InstallApp(const engine::AppOptions& /*options*/) { RegisterScenes(); }

}  // namespace gamehub
