/*
 * At start, copies mobileText into its object's text component, or does nothing without one.
 */
#include "games/colourgate/menus/TextByPlatform.h"

#include "engine/ui/Text.h"

namespace Lumora::Modules::Orbshift {

void TextByPlatform::OnStart() {
    if (auto* label = GetComponent<engine::Text>()) label->text = mobileText;
}

}  // namespace Lumora::Modules::Orbshift
