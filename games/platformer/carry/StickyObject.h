#pragma once
// An object that can ride moving platforms: a platform makes it its child while it stands on top,
// and it goes back to the parent it woke under when it leaves.
#include <string>

#include "engine/core/Engine.h"

namespace Tandemtrek {

class StickyObject : public engine::Component {
  public:
    engine::Ref<engine::Transform> originalParent;

    void SetParent(engine::Transform* parent);
    // Back under `originalParent`, unless `parent` is given and is not the current parent.
    void ReleaseParent(engine::Transform* parent = nullptr);

    void OnCreate() override;

    std::string TypeName() const override { return "StickyObject"; }
};

}  // namespace Tandemtrek
