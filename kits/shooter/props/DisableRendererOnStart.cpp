/*
 * Hides the object's mesh at the start while the object itself stays active.
 */
#include "kits/shooter/props/DisableRendererOnStart.h"

#include "engine/render/MeshRenderer.h"

namespace MossgateFPS {

void DisableRendererOnStart::OnStart() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
}

}  // namespace MossgateFPS
