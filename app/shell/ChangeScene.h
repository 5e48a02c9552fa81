#pragma once
// The hub's game buttons load their game's scene by build index.
#include "engine/core/Engine.h"

namespace MainScene {

class ChangeScene : public engine::Component {
public:
    void OnStart() override;
    void LoadSceneGame(int scene);
};

}  // namespace MainScene
