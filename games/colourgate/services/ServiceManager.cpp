/*
 * Keeps one live manager across scenes and starts the sign-in from it.
 */
#include "games/colourgate/services/ServiceManager.h"

#include "games/colourgate/services/GPServices.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {
Ref<ServiceManager>& Live() {
    static Ref<ServiceManager> live;
    [[maybe_unused]] static const bool registered = Statics::Register(&live, [] { live.reset(); });
    return live;
}
}  // namespace

ServiceManager* ServiceManager::instance() { return Live().get(); }

void ServiceManager::OnCreate() {
    // A second manager removes itself before reaching the sign-in, so that runs only for the one
    // that stays.
    if (Live() && Live().get() != this) {
        Destroy(sceneObject());
        return;
    }
    Live() = this;
    KeepAcrossScenes(sceneObject());
    GPServices::Instance().GPGSSetup();
}

void ServiceManager::OnDestroyed() {
    // A duplicate being destroyed must not clear the reference to the survivor.
    if (Live().get() == this) Live().reset();
}

}  // namespace Lumora::Modules::Orbshift
