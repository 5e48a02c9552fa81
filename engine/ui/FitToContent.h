#pragma once
// FitToContent: sizes its rectangle to the layout sizes of what it holds (its layout group or
// layout element), per axis, so a list's content grows with its items.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class FitToContent : public Component {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout();

    // Every enabled fitter on an active object.
    static std::vector<FitToContent*> All();

    void OnEnabled() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "ContentSizeFitter"; }
};

}  // namespace engine
