#pragma once
// The framework's base component: a destroy event that observers use to unbind themselves, and a
// delayed action in scaled game time.
#include <functional>

#include "engine/core/Engine.h"

class KVXMono : public engine::Component {
public:
    // Runs once when this component is destroyed; handlers combine in the order added.
    engine::Action<> destroyEvent;

    // Invokes `action` once after `after` seconds of scaled time, unless this component is destroyed
    // or its object deactivated first.
    void DoItAfter(float after, std::function<void()> action);

    void OnDestroyed() override;

protected:
    engine::Routine EnumDoItAfter(float after, std::function<void()> action);
};
