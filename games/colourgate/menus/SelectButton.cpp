/*
 * Hands the chosen object to the event system on each enable; if either is missing, nothing
 * changes.
 */
#include "games/colourgate/menus/SelectButton.h"

#include "engine/ui/EventSystem.h"

namespace Lumora::Modules::Orbshift {

void SelectButton::OnEnabled() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (events && selectedButton) events->SetSelectedObject(selectedButton.get());
}

}  // namespace Lumora::Modules::Orbshift
