#pragma once
// Start scene: raises the frame-rate target and loads the hub after `duration` seconds of game time.
#include "engine/core/Engine.h"

class Intro : public engine::Component {
public:
    float duration = 3.5f;

    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine CountTo();
};
