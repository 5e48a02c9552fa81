#pragma once
// Canvas: the root of a tree of UI rectangles. A screen-space canvas covers the screen (its size
// follows the screen and its CanvasScale) and draws over the game; a world-space canvas keeps its
// own rectangle in the world and is seen through its camera (the main camera by default). Canvases draw and
// take pointers in order: world and camera canvases below overlay ones, then by sortingOrder, then
// the later-enabled on top.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // A canvas inside another one sorts on its own only with this set.
    bool overrideSorting = false;
    // Kept for scene data; screen-space camera canvases draw like overlay ones.
    float planeDistance = 100.0f;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Draws and sorts as a tree of its own: a root canvas, or a nested one that overrides sorting.
    bool isSortingRoot() const;
    bool isScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
    // The scale from canvas units to screen pixels (1 for world space).
    float scaleFactor() const;

    // Sizes a screen-space root canvas to the screen and its scaler.
    void UpdateScreenLayout();

    // The camera a world-space canvas is seen through; the main camera when none.
    Ref<Camera> worldCamera;
    // Maps a world point of this world-space canvas to the screen; false when it cannot be seen.
    bool WorldToScreen(const Vector3& world, Vector2& screen) const;

    // Enabled sorting roots in draw order, bottom first.
    static std::vector<Canvas*> SortedRoots();

    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "Canvas"; }

  private:
    // Order of the last enable, the tie-break between equal sorting orders.
    long enableSerial_ = 0;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
