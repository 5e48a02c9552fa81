#pragma once
// The audio listener's pause flag as the older ad layer sets it while an ad is on screen. The flag
// is kept here and passed to the audio module's listener once that binds itself with SetListener.
#include <functional>

class AdAudioPause {
  public:
    static void Set(bool paused);
    static bool paused();
    // The audio module's listener pause; the current flag is passed to it at once.
    static void SetListener(std::function<void(bool)> listener);
};
