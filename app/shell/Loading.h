#pragma once
// Start scene: asks the advertising-consent question once (game time stops while it is open), keeps
// the answer in "npa" and passes it to the ad layer, then loads the hub after `loadingDelay`.
#include "engine/core/Engine.h"

class Loading : public engine::Component {
public:
    float loadingDelay = 2.0f;
    // The consent popup, hidden in the scene.
    engine::Ref<engine::SceneObject> GDPR_Popup;

    Loading();
    void OnStart() override;

    void CheckForGDPR();
    void OnUserClickAccept();
    void OnUserClickCancel();
    void OnUserClickPrivacyPolicy();
    void StartGame();

private:
    void Answer(int npa, bool consent);
};
