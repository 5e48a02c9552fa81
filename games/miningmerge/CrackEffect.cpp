/*
 * Maps a block's remaining health fraction to one of the stage materials and puts it on the
 * overlay's renderer, which SetCrackProgress turns on at the first hit.
 */
#include "games/miningmerge/CrackEffect.h"

namespace Digfuse {

void CrackEffect::OnStart() {
    if (engine::MeshRenderer* model = Model.get()) model->SetEnabled(false);
    if (Usable()) Show(0);
}

void CrackEffect::SetCrackProgress(float normalizedValue) {
    engine::MeshRenderer* model = Model.get();
    if (model == nullptr || !Usable()) return;
    model->SetEnabled(true);
    CrackValue = StageFor(normalizedValue, CrackValue);
    Show(CrackValue);
}

// 0.65 gives stage 2 and 0.45 gives stage 3; a drop from 0.45 straight to 0.1 keeps stage 3.
int CrackEffect::StageFor(float v, int current) {
    if (v >= 0.8f) return 0;
    if (v >= 0.7f) return 1;
    if (v >= 0.6f) return 2;
    if (v >= 0.4f) return 3;
    if (v >= 0.2f) return 4;
    return current;
}

bool CrackEffect::Usable() {
    if (static_cast<int>(materials.size()) >= kStages) return true;
    if (!warned_) {
        engine::Log::Warning("Digfuse: a crack has " + std::to_string(materials.size()) + " of its " +
                             std::to_string(kStages) + " stages; it is not shown");
        warned_ = true;
    }
    return false;
}

// Indexes materials without a check, so callers must have passed Usable first.
void CrackEffect::Show(int stage) {
    if (engine::MeshRenderer* model = Model.get())
        model->material = materials[static_cast<std::size_t>(stage)];
}

}  // namespace Digfuse
