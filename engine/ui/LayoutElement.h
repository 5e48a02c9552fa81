#pragma once
// LayoutElement: sizes that layout groups and content size fitters read for this rectangle
// (negative values mean "not set"), or leave it out of its parent's layout.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    std::string TypeName() const override { return "LayoutElement"; }
};

}  // namespace engine
