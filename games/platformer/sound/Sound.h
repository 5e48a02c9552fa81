#pragma once
// One entry of the platformer's sound table.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace Tandemtrek {

struct Sound {
    std::string Name;
    std::shared_ptr<engine::AudioClip> Clip;
    float Volume = 1.0f;
    bool IsLoop = false;
    // The player made for the entry when the table wakes.
    engine::Ref<engine::AudioSource> Source;
};

}  // namespace Tandemtrek
