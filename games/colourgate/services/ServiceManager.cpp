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

void ServiceManager::Awake() {
    if (Live() && Live().get() != this) {
        Destroy(gameObject());
        return;
    }
    Live() = this;
    DontDestroyOnLoad(gameObject());
    GPServices::Instance().GPGSSetup();
}

void ServiceManager::OnDestroy() {
    if (Live().get() == this) Live().reset();
}

}  // namespace Lumora::Modules::Orbshift
