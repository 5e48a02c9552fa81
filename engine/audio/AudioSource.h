#pragma once
// AudioSource: plays a clip (looping or once) and one-shots on top of it. It keeps its own playing
// state and time, in real time scaled by the pitch, with the device or without one, so tests and
// headless runs can ask what is playing.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    // Playback speed (and so tone); 0 or less holds the sound still.
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playWhenEnabled = true;
    // 0 flat, 1 positioned; kept for the game code, the mix is flat.
    float spatialBlend = 0.0f;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever plays, at volume x volumeScale; Stop and Pause affect it too.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);

    // Playing the clip or a one-shot, not paused.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float seconds);

    // Plays `clip` from a temporary object at `position`, removed when the clip ends.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position, float volume = 1.0f);

    // Moves time on by `seconds` of real time; the audio system calls it every frame.
    void Advance(float seconds);
    // The listener paused or resumed every source.
    void ApplyListenerPause(bool paused);
    // The volume the device gets (muting and the listener's volume applied).
    float effectiveVolume(float scale = 1.0f) const;

    void OnEnabled() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "AudioSource"; }

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float time = 0.0f;
        float volumeScale = 1.0f;
        int voice = 0;
    };
    void SyncVolume();

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    int voice_ = 0;
    std::vector<OneShot> oneShots_;
    // The volume last given to the device, to notice changes.
    float appliedVolume_ = -1.0f;
};

}  // namespace engine
