/*
 * Plugs the engine's modules, the ad and social services and one game's own hooks into a run, then
 * registers the scene table last. Headless and windowed runs both receive InstallApp, so they
 * start with the same set.
 */
#include "main/Setup.h"

#include "ads/AdsInstall.h"
#include "engine/anim/Install.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scenes.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Renderer.h"
#include "engine/services/AdService.h"
#include "engine/services/SocialPlatform.h"
#include "engine/ui/UiModule.h"
#include "games/arcade/nightpilfer/NightpilferInstall.h"

namespace gamehub {

void InstallApp(const engine::AppOptions& options) {
    engine::Renderer::Install(options);
    engine::Physics2D::Install();
    engine::Physics3D::Install();
    engine::NavMesh::Install();
    engine::AudioSystem::Install(options);
    engine::anim::Install();
    engine::UiModule::Install();
    // The ads option may be absent; the fallback keeps this call valid then.
    engine::AdService::Install(options.ads.value_or(""));
    engine::SocialPlatform::Install();
    Orvik::Ads::Install();
    Nightpilfer::Install();
    RegisterScenes();
}

}  // namespace gamehub
