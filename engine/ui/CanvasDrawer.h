#pragma once
// CanvasDrawer: paints the enabled canvases bottom first, each tree in hierarchy order (a parent
// under its children, earlier siblings under later ones), with canvas-group alpha and mask clips.
namespace engine {

class Canvas;
class Painter;
class Transform;

class CanvasDrawer {
  public:
    static void DrawAll(Painter& painter);
    static void Draw(const Canvas& canvas, Painter& painter);

  private:
    static void DrawNode(const Canvas& canvas, const Transform& node, float alpha, Painter& painter);
};

}  // namespace engine
