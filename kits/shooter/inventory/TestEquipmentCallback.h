#pragma once
// A listener for equipment panel events that writes a log line, to see them fire.
#include <string>

#include "engine/core/Component.h"

namespace MossgateFPS {

class TestEquipmentCallback : public engine::Component {
  public:
    void TestCallBack();
    std::string TypeName() const override { return "TestEquipmentCallback"; }
};

}  // namespace MossgateFPS
