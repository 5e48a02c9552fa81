#pragma once
// CrackEffect: the crack overlay of a block. It stays hidden until the block is first hurt, then
// shows one of five stages, deeper as the block's remaining fraction falls; below a fifth the last
// stage shown stays. Fewer than five stage materials leave the overlay alone, with one warning.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Digfuse {

class CrackEffect : public engine::Component {
  public:
    static constexpr int kStages = 5;

    std::vector<engine::Material> materials;
    engine::Ref<engine::MeshRenderer> Model;
    int CrackValue = 0;

    void OnStart() override;
    void SetCrackProgress(float normalizedValue);
    void LogMessage(const std::string&) {}

    // The stage for a remaining fraction; below 0.2 the current stage stays.
    static int StageFor(float normalizedValue, int current);

  private:
    bool Usable();
    void Show(int stage);

    bool warned_ = false;
};

}  // namespace Digfuse
