#pragma once
// The consent re-prompt menu: a panel with a button that forgets the consent answer and reloads the
// start scene, so it asks again.
#include "engine/core/Engine.h"

class UIManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panelMenu;

    void OnCreate() override;
    void ShowMenu();
    void HideMenu();
    void OnUserClickAdsSettings();
};
