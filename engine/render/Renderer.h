#pragma once
// The drawing of a frame: every camera in depth order (each clears its viewport, draws its 3D draw
// list z-buffered, then its other world renderers sorted by sorting layer, order in the layer, then
// depth, then lays its tint over its viewport), then the screen-space overlays (UI canvases, the ad
// overlay) in ascending order. The same software framebuffer serves the window
// and headless screenshots. Frames are drawn only when something looks: an open window, or a
// screenshot request.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/Framebuffer.h"
#include "engine/render/MeshRasterizer.h"
#include "engine/render/Painter.h"
#include "engine/runner/Options.h"

namespace engine {

class Camera;

class Renderer {
public:
    // The frame's draw hook, a fresh overlay list and the script's shot handler; once per app run.
    static void Install(const AppOptions& options);

    // A screen-space layer painted after all cameras; lower orders first, then in the order added.
    // Returns a token for RemoveOverlay.
    static int AddOverlay(int order, std::function<void(Painter&)> paint);
    static void RemoveOverlay(int token);

    // Draws the world as it stands into `target`, `scale` target pixels per logical screen pixel
    // (the target is resized to the screen times the scale).
    static void RenderFrame(Framebuffer& target, float scale = 1.0f);

    // Writes a PNG of the current state of the world at the logical screen size, now.
    static bool Screenshot(const std::string& path);
    // The same at the end of this frame's drawing (after the updates), as a script's shot does.
    static void RequestScreenshot(const std::string& path);
    // The script's shot: `<screenshot folder>/<name>.png`; names with path separators or ".." are
    // refused with a log line.
    static bool Shot(const std::string& name);
    static const std::string& screenshotFolder();

    // The window's framebuffer: while set, each frame is drawn into it at `scale`, unless everything
    // it would show (cameras, renderers and their pictures, the screen-space layers' calls) is what
    // the target already holds.
    static void SetLiveTarget(Framebuffer* target, float scale);
    // Frames drawn since the app run started (tests check that headless runs draw nothing, and the
    // window shows a frame only when this moved).
    static long framesDrawn();
    // A hash of the last drawn frame's 3D draw lists and the views they were drawn through: equal
    // from one frame to the next when none of them changed.
    static std::uint64_t drawListSignature();
    // What the 3D passes of the last drawn frame drew and culled.
    static RasterStats lastFrameStats();

    // Draws one camera into `area` of `target` (a camera shown in a UI rectangle).
    static void DrawCameraInto(Framebuffer& target, const PixelRect& area, float scale, const Camera& camera);
};

}  // namespace engine
