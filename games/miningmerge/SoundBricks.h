#pragma once
// SoundBricks: a named set of clips for a kind of block; a break plays one of them at random.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace Digfuse {

struct SoundBricks {
    std::string Name;
    std::vector<std::shared_ptr<engine::AudioClip>> Clips;
    engine::Ref<engine::AudioSource> audio;
};

}  // namespace Digfuse
