/*
 * Sets up a character's sprite by index and mirrors its looks when it turns. Without a linked
 * sprite renderer, InitRenderer changes nothing.
 */
#include "games/platformer/characters/PlayerRendererController.h"

#include "games/platformer/characters/Player.h"

namespace Tandemtrek {

void PlayerRendererController::InitRenderer(int index) {
    Player* player = ThisPlayer.get();
    engine::SpriteRenderer* renderer = player != nullptr ? player->ThisRenderer.get() : nullptr;
    if (renderer == nullptr) return;
    const std::size_t slot = static_cast<std::size_t>(index);
    if (index >= 0 && playerColors && slot < playerColors->Colors.size()) {
        renderer->color = playerColors->Colors[slot];
    } else {
        engine::Log::Warning("PlayerRendererController: no colour for character " + std::to_string(index) +
                             "; it is drawn white");
        renderer->color = engine::Color::white;
    }
    renderer->sortingOrder = index + 11;
}

// Flips the skeletal art by negating its x scale and the sprite by toggling flipX. The result
// comes from flipX alone: false becomes true and gives -1. Without a sprite the art is still
// mirrored, but the result is 1.
int PlayerRendererController::FlipPlayer() {
    if (engine::Transform* art = bird.get()) {
        engine::Vector3 scale = art->localScale();
        scale.x = -scale.x;
        art->SetLocalScale(scale);
    }
    Player* player = ThisPlayer.get();
    engine::SpriteRenderer* renderer = player != nullptr ? player->ThisRenderer.get() : nullptr;
    if (renderer == nullptr) return 1;
    renderer->flipX = !renderer->flipX;
    return renderer->flipX ? -1 : 1;
}

}  // namespace Tandemtrek
