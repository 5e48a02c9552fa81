#pragma once
// The stage flow's screens in the platformer's scene: the stage title, the popup menu that is also
// the out-of-hearts popup, the hidden consent panel, the stage chooser and the transition fade.
#include "engine/core/Transform.h"

namespace Tandemtrek {

class StageManager;
class MenuManager;
class PlayerHeart;

// Builds them on the landscape canvas `ui` (the popup and title) and on canvases of their own, with
// the chooser's manager, and links them to `stages`, `menus` and `hearts`.
void BuildMenus(engine::Transform* ui, StageManager* stages, MenuManager* menus, PlayerHeart* hearts);

}  // namespace Tandemtrek
