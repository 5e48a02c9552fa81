#pragma once
// AudioListener: the ears of the scene (usually on the camera). Its statics pause every source at
// once and set the overall volume.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    static bool pause();
    static void SetPause(bool paused);
    // 0..1, applied on top of every source's volume.
    static float volume();
    static void SetVolume(float volume);
    static void Reset();

    std::string TypeName() const override { return "AudioListener"; }
};

}  // namespace engine
