#pragma once
// Plays short sounds and background loops by a text key. One manager serves the whole app at a
// time: the first created stays (kept across scene loads) until its object is destroyed; any other
// manager created meanwhile removes itself. Each arcade game carries its own subclass.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

struct KVXSound {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1.0f;
    // Kept with the entry; the manager does not apply it.
    float pitch = 1.0f;
    // Loops and starts by itself on the manager's first frame (background music).
    bool loop = false;
    // Kept with the entry; the manager does not apply it.
    bool playAwake = false;
    // The player made for this entry when the manager wakes.
    engine::Ref<engine::AudioSource> source;
};

class KVXSoundManagement : public engine::Component {
public:
    std::vector<KVXSound> sounds;

    // The manager in service (shared by every subclass), or null.
    static KVXSoundManagement* instance();

    void OnCreate() override;
    void OnStart() override;
    // Restarts the first entry named `name`; a missing key logs a warning.
    void Play(std::string_view name);

private:
    static inline engine::Ref<KVXSoundManagement> instance_;
};
