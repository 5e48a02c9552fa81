/*
 * The count lives in a function-local static that registers its own reset with Statics on first
 * use, so both methods reach it through count().
 */
#include "engine/services/Device.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {

namespace {

int& count() {
    static int value = 0;
    static const bool registered = Statics::Register(&value, [] { value = 0; });
    (void)registered;
    return value;
}

}  // namespace

void Device::Vibrate() {
    ++count();
    Log::Info("Device: vibrate");
}

int Device::vibrations() {
    return count();
}

}  // namespace engine
