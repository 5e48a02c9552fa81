/*
 * Holds the defaults a renderer inherits, which leave it to Draw, and translates between layer
 * names and the stored ID.
 */
#include "engine/render/RenderComponent.h"

#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"

namespace engine {

std::string RenderComponent::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }

void RenderComponent::SetSortingLayerName(std::string_view name) { sortingLayerID = SortingLayer::NameToID(name); }

bool RenderComponent::AddToDrawList(DrawList&, const DrawView&) { return false; }

void RenderComponent::AddDrawState(FrameHash& hash) const {
    // Shared by all renderers, so each call adds a fresh number.
    static std::uint64_t serial = 0;
    hash.Add(++serial);
}

// A zero-size box at the object's position.
Bounds RenderComponent::bounds() const { return Bounds(transform()->position(), Vector3::zero); }

}  // namespace engine
