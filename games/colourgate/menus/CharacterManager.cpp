/*
 * Keeps one live manager and lends its picture list to ShopCharacters through a lookup set on
 * creation and cleared on destruction.
 */
#include "games/colourgate/menus/CharacterManager.h"

#include "games/colourgate/save/ShopCharacters.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {
Ref<CharacterManager>& Live() {
    static Ref<CharacterManager> live;
    [[maybe_unused]] static const bool registered = Statics::Register(&live, [] { live.reset(); });
    return live;
}
}  // namespace

CharacterManager* CharacterManager::Instance() {
    return Live().get();
}

void CharacterManager::OnCreate() {
    if (Live() && Live().get() != this) {
        Destroy(sceneObject());
        return;
    }
    Live() = this;
    ShopCharacters::SetLookup([ref = Ref<CharacterManager>(this)]() -> const ShopCharacters::Sprites* {
        return ref ? &ref->characterSprites : nullptr;
    });
}

void CharacterManager::OnDestroyed() {
    // A duplicate was never the live manager, so its end must leave the first one's reference and
    // lookup in place.
    if (Live().get() != this) return;
    Live().reset();
    ShopCharacters::SetLookup({});
}

}  // namespace Lumora::Modules::Orbshift
