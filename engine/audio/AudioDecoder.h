#pragma once
// Turns the bytes of a sound file (WAV or Ogg Vorbis) into a clip, channels mixed down to mono.
// Works without an audio device, so headless runs decode too.
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class AudioType { Unknown, WAV, OGGVORBIS };

class AudioDecoder {
  public:
    // The clip, or none with `error` saying why (an unsupported type, a damaged or truncated file).
    static std::shared_ptr<AudioClip> Decode(std::string name, std::string_view bytes, AudioType type,
                                             std::string& error);
};

}  // namespace engine
