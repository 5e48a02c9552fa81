/*
 * Shows, fills and places the tooltip panel once a frame. Two statics drive it, a flag and a
 * reference to the hovered item, and pointer handlers set them without needing a tooltip instance.
 * The panel is up only while both are set.
 */
#include "kits/shooter/inventory/Tooltip.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kits/shooter/inventory/Item.h"

namespace MGInventory {

bool Tooltip::showTooltip = false;
engine::Ref<Item> Tooltip::hoveredItem;

namespace {
// One registration resets both statics, since they outlive any single tooltip object.
[[maybe_unused]] const bool registered = engine::Statics::Register(&Tooltip::showTooltip, [] {
    Tooltip::showTooltip = false;
    Tooltip::hoveredItem = nullptr;
});
}  // namespace

void Tooltip::OnCreate() {
    if (!panel) panel = sceneObject();
    // Relies on the panel fallback above having run first.
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(panel->transform());
}

void Tooltip::GenerateContent(const Item* item) {
    if (header) header->text = item ? item->title : std::string();
    if (tooltip) tooltip->text = item ? item->description : std::string();
}

void Tooltip::OnFrame() {
    // An item used up under the pointer leaves nothing to show.
    if (!showTooltip || !hoveredItem) {
        if (panel && panel->activeSelf()) panel->SetActive(false);
        return;
    }
    // Filled before the panel is activated, so it does not appear with the previous item's text.
    GenerateContent(hoveredItem.get());
    if (panel && !panel->activeSelf()) panel->SetActive(true);
    if (!rectTransform) return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    // The screen point goes into the parent's plane and back out to world space, which SetPosition
    // takes.
    const auto* parent = dynamic_cast<const engine::RectTransform*>(rectTransform->transform()->parent());
    engine::Vector2 local;
    if (parent && engine::ScreenPointToLocal(*parent, {mouse.x, mouse.y}, local))
        rectTransform->transform()->SetPosition(parent->TransformPoint(engine::Vector3(local.x, local.y, 0)));
}

}  // namespace MGInventory
