#pragma once
// Placed in the play scene; holds nothing yet.
#include "engine/core/Component.h"

namespace Rumbleton {

class TagsManager : public engine::Component {};

}  // namespace Rumbleton
