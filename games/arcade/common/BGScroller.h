#pragma once
// A backdrop that drifts downward without end: every frame its y is smoothed toward 0.25 below
// where it is, so the drift rate comes from the smoothing alone.
#include "engine/core/Engine.h"

class BGScroller : public engine::Component {
public:
    // Declared for the scenes; the drift reads neither.
    float scrollSpeed = 0;
    float tileSizeZ = 0;
    float smoothTime = 0.1f;
    // Smoothing state; only y is used.
    engine::Vector2 velocity;

    void OnFrame() override;
};
