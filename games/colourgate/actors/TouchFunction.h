#pragma once
// One call an item makes when it is picked up: a method name, the tag of the object that receives
// it ("TouchTarget": the object that touched the item), and its argument.
#include <string>

namespace Lumora::Modules::Orbshift::Types {

struct TouchFunction {
    std::string functionName = "ChangeScore";
    std::string targetTag = "GameController";
    float functionParameter = 0;
};

}  // namespace Lumora::Modules::Orbshift::Types
