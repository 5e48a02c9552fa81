#pragma once
// Every static that the system's code keeps registers a reset here, so that each app run (and each
// test) starts from a fresh app. Registration may happen at any time; a key keeps it to one entry.
#include <functional>

namespace engine {

class Statics {
public:
    // Registers `reset` under `key` (usually the address of the static); a second call with the same
    // key does nothing. Returns true so it can initialise a static flag.
    static bool Register(const void* key, std::function<void()> reset);
    // Runs every registered reset, in registration order.
    static void ResetAll();
};

}  // namespace engine
