#pragma once
// RandomMatrial: gives the sky's material a colour "_Color2" drawn from its list on its first frame,
// so each level has its own sky.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

class RandomMatrial : public engine::Component {
  public:
    std::vector<engine::Color> Colors;
    // The renderer whose material is the sky's.
    engine::Ref<engine::MeshRenderer> sky;

    void OnStart() override;
};
