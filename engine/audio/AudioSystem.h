#pragma once
// The audio module: picks the back-end (the device in a window run, silence headless or when no
// device opens), moves every source's time on each frame and answers for the listener.
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/runner/Options.h"

namespace engine {

class AudioSource;

class AudioSystem {
public:
    // Once per app run: the back-end for the run and the frame hook.
    static void Install(const AppOptions& options);
    static AudioBackend& backend();
    static bool silent() { return backend().silent(); }

    // Sources alive now, in creation order.
    static const std::vector<AudioSource*>& sources();
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    // Moves every source on by `seconds` of real time.
    static void Advance(float seconds);
};

}  // namespace engine
