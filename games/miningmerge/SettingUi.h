#pragma once
// SettingUi: the settings panel's sound and vibration toggles. Each toggle's child 0 is the picture
// for on and child 1 the picture for off.
#include "engine/core/Engine.h"

namespace Digfuse {

class GameController;

class SettingUi : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> btn_vibra;
    engine::Ref<engine::SceneObject> btn_snd;
    engine::Ref<GameController> gamecontroller_script;

    void OnStart() override;

    void btn_sound();
    void btn_vibration();
    void btn_close();
};

}  // namespace Digfuse
