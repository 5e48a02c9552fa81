#pragma once
// The platformer's named sound table: every sound is played or stopped by its name. A looping
// sound already playing is left alone; any other starts again from its beginning.
#include <string>
#include <string_view>
#include <vector>

#include "app/MonoSingleton.h"
#include "games/platformer/sound/Sound.h"

namespace Tandemtrek {

class AudioManager : public MonoSingleton<AudioManager> {
  public:
    // Receives one audio source per sound.
    engine::Ref<engine::SceneObject> audioSourceContainer;
    float mainVolume = 1.0f;
    std::vector<Sound> sounds;

    // The first sound of that name; an unknown name logs "Sound: <name> could not be found".
    void Play(std::string_view name);
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;

    void OnCreate() override;
    void OnStart() override;

    std::string TypeName() const override { return "AudioManager"; }

  private:
    Sound* Find(std::string_view name);
};

// Through the scene's sound table; without one a warning (once per run) and nothing else.
void PlaySound(std::string_view name);
void StopSound(std::string_view name);

}  // namespace Tandemtrek
