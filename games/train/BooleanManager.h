#pragma once
// Placed in the play scene; holds nothing yet.
#include "engine/core/Component.h"

namespace Rumbleton {

class BooleanManager : public engine::Component {};

}  // namespace Rumbleton
