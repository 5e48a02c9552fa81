#pragma once
// The tweening facility's manager: a component on an object kept across scene loads, made when the
// first tween is made. Its OnFrame advances every live tween. Destroying its object kills every tween;
// the next tween makes a new manager.
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"

namespace engine {

class TweenManager : public Component {
  public:
    static constexpr const char* kObjectName = "TweenManager";

    // Adds a tween to the running set, making the manager when there is none.
    static void Register(std::shared_ptr<detail::TweenCore> core);
    // The manager's object, or null when none lives.
    static SceneObject* ManagerObject();
    // Live tweens in creation order.
    static std::vector<Tween> ActiveTweens();
    // Advances every tween by this frame's time (the manager's OnFrame).
    static void AdvanceAll();
    // Kills every tween with no callback; returns how many were live.
    static int KillAllSilently();

    void OnFrame() override;
    void OnDestroyed() override;
    std::string TypeName() const override { return "TweenManager"; }
};

}  // namespace engine
