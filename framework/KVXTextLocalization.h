#pragma once
// Put on an object with a UI text: when created, the text is replaced by its translation.
#include <string>

#include "engine/core/Component.h"

class KVXTextLocalization : public engine::Component {
  public:
    void OnCreate() override;
    std::string TypeName() const override { return "KVXTextLocalization"; }
};
