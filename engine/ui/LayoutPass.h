#pragma once
// LayoutPass: runs the layout of every active layout group and content size fitter. Fitters
// go first, innermost first, so content takes the size of its items; then groups place their
// children, outermost first.
namespace engine {

class RectTransform;

class LayoutPass {
  public:
    static void RebuildAll();
    // Game code calls these after changing a list; the whole layout runs (it also runs every frame).
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    static void MarkLayoutForRebuild(RectTransform* rect);
};

}  // namespace engine
