#pragma once
// How the round's figures read on its screens.
#include <string>

namespace Lumora::Modules::Orbshift {

class RoundText {
  public:
    // A float as the screens show it: whole numbers without a decimal part.
    static std::string Number(float value);
    // A level number in three digits ("007").
    static std::string Level(int level);
};

}  // namespace Lumora::Modules::Orbshift
