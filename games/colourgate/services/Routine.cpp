/*
 * Lengthens an array at its end and keeps its present entries.
 */
#include "games/colourgate/services/Routine.h"

#include "engine/core/Log.h"

namespace Lumora::Modules::Orbshift {

void Routine::IncreaseArray(std::vector<std::optional<std::string>>& array, int count) {
    // Must precede the cast, which would turn -1 into a huge length.
    if (count < 0) {
        engine::Log::Warning("Routine: an array cannot grow by " + std::to_string(count));
        return;
    }
    array.resize(array.size() + static_cast<std::size_t>(count));
}

}  // namespace Lumora::Modules::Orbshift
