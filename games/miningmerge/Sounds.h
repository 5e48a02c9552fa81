#pragma once
// Sounds: one named one-shot sound of the mining merge game; its source is made at wake-up.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace Digfuse {

struct Sounds {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
    engine::Ref<engine::AudioSource> audio;
};

}  // namespace Digfuse
