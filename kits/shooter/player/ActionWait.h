#pragma once
// A timed action (eating, drinking): the player is held still with the weapon away and the
// inventory closed while a panel counts the whole seconds down.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class SceneObject;
class Text;
}  // namespace engine

namespace MossgateFPS {

class WeaponManager;

class ActionWait : public engine::Component {
  public:
    float actionTimer = 0;
    std::string actionText;
    engine::Text* ActionTextUI = nullptr;
    engine::SceneObject* ActionPanelUI = nullptr;
    engine::AudioSource* audioSource = nullptr;
    WeaponManager* weaponManager = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "ActionWait"; }
};

}  // namespace MossgateFPS
