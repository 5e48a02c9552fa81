/*
 * Turns the world into pixels and decides when that has to happen. Install clears the layers and
 * hooks drawing into the frame; DrawHook then refreshes the live target, if one is set, and serves
 * queued screenshots. DrawLive hashes what the frame would show and calls RenderFrame only when
 * the hash, size, scale or target changed. RenderFrame collects the active renderers, runs
 * DrawCamera for each camera not meant for the UI, and paints the overlays last. The app run's
 * state sits in `run`, the window's in `live`, and all drawing shares one depth buffer.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Scalar.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthBuffer.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRasterizer.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SignaturePainter.h"
#include "engine/render/SoftwarePainter.h"
#include "engine/render/SortingLayer.h"
#include "engine/runner/Script.h"

namespace engine {
namespace {

struct Overlay {
    int token;
    int order;
    std::function<void(Painter&)> paint;
};

struct RunState {
    std::vector<Overlay> overlays;
    int nextToken = 1;
    std::vector<std::string> pendingShots;
    std::string shotFolder = ".";
    long framesDrawn = 0;
    std::uint64_t drawListSignature = 0;
    RasterStats lastStats;
};

// The window's target outlives app runs (it belongs to the process, not to the game).
struct LiveTarget {
    Framebuffer* target = nullptr;
    float scale = 1.0f;
    // What the target last showed, and whether it holds a drawn frame at all.
    std::uint64_t signature = 0;
    bool drawn = false;
};

RunState run;
LiveTarget live;
// One depth buffer for whichever frame is being drawn (frames are drawn one at a time). It is written
// only by 3D passes: until one ran it is all far, and clearing it can wait (the 2D games never do).
DepthBuffer depthBuffer;
bool depthWritten = false;

void ClearDepth(const PixelRect& area) {
    if (depthWritten) depthBuffer.Clear(area);
}
// Tokens keep counting across runs, so a stale token never removes a newer layer.
[[maybe_unused]] const bool registered = Statics::Register(&run, [] {
    const int nextToken = run.nextToken;
    run = RunState{};
    run.nextToken = nextToken;
});

struct Queued {
    RenderComponent* renderer;
    int layerValue;
    std::size_t index;
};

std::vector<Queued> CollectRenderers() {
    std::vector<Queued> out;
    std::size_t index = 0;
    World::ForEachComponent(
        [&](Component* c) {
            auto* r = dynamic_cast<RenderComponent*>(c);
            if (!r || !r->isActiveAndEnabled() || r->IsDestroyRequested()) return;
            out.push_back({r, SortingLayer::GetLayerValueFromID(r->sortingLayerID), index++});
        },
        false);
    return out;
}

// Turns the camera's rect, in fractions of the screen with y up, into pixel rows counted from the
// top. On a target 600 high, a rect from y 0.5 to 1 gives rows 0 to 300, the upper half. Edges are
// rounded, not sizes, so cameras that share an edge meet without gap or overlap.
PixelRect ViewportPixels(const Camera& camera, const Framebuffer& target) {
    const Rect r = camera.rect;
    const float w = static_cast<float>(target.width());
    const float h = static_cast<float>(target.height());
    const auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    const float x0 = std::clamp(r.xMin(), 0.0f, 1.0f) * w;
    const float x1 = std::clamp(r.xMax(), 0.0f, 1.0f) * w;
    const float y0 = (1.0f - std::clamp(r.yMax(), 0.0f, 1.0f)) * h;
    const float y1 = (1.0f - std::clamp(r.yMin(), 0.0f, 1.0f)) * h;
    return {px(x0), px(y0), px(x1), px(y1)};
}

RasterLighting SceneLight() {
    RasterLighting lighting;
    lighting.ambient = SceneLighting::ambientLight();
    lighting.fog = SceneLighting::fog();
    if (const Light* sun = Light::Sun()) {
        lighting.hasSun = true;
        lighting.sunDirection = sun->transform()->forward();
        lighting.sunColor = sun->color * std::max(sun->intensity, 0.0f);
        lighting.softShadows = sun->shadows == LightShadows::Soft;
        lighting.shadowStrength = std::clamp(sun->shadowStrength, 0.0f, 1.0f);
    }
    return lighting;
}

std::uint64_t Mix(std::uint64_t seed, std::uint64_t value) { return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2)); }

std::uint64_t ViewSignature(const Matrix4x4& view, const Matrix4x4& projection, const PixelRect& viewport) {
    std::uint64_t h = 0;
    for (const float f : view.m) h = Mix(h, std::bit_cast<std::uint32_t>(f));
    for (const float f : projection.m) h = Mix(h, std::bit_cast<std::uint32_t>(f));
    for (const int v : {viewport.x0, viewport.y0, viewport.x1, viewport.y1})
        h = Mix(h, static_cast<std::uint32_t>(v));
    return h;
}

// Draws one camera into its viewport: clear, 3D pass, flat pass, tint. `viewport` must lie inside
// the target, since the tint loop writes its rows directly; both callers see to that.
void DrawCamera(Framebuffer& target, float scale, const Camera& camera, const PixelRect& viewport,
                const std::vector<Queued>& renderers) {
    if (viewport.empty()) return;
    if (camera.clearFlags == ClearMode::SolidColor || camera.clearFlags == ClearMode::Skybox) {
        Color background = camera.backgroundColor;
        background.a = 1.0f;
        target.Fill(viewport, Color32(background));
        ClearDepth(viewport);
    } else if (camera.clearFlags == ClearMode::Depth) {
        ClearDepth(viewport);
    }
    const bool perspective = !camera.orthographic;
    const float vw = static_cast<float>(viewport.x1 - viewport.x0);
    const float vh = static_cast<float>(viewport.y1 - viewport.y0);
    // Half the height seen: at distance 1 for perspective (a field of view of 90 gives tan 45
    // degrees = 1), the orthographic size otherwise.
    const float halfHeight =
        perspective ? std::tan(std::clamp(camera.fieldOfView, 0.01f, 179.0f) * 0.5f * math::Deg2Rad)
                    : camera.orthographicSize;
    // Written as a negation so that NaN is refused as well as zero and negative sizes. The
    // viewport has been cleared by now, so such a camera still shows its background.
    if (!(halfHeight > 0) || !std::isfinite(halfHeight)) return;
    const float halfWidth = halfHeight * vw / vh;
    const Transform* t = camera.transform();
    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 projection = camera.projectionMatrix(vw / vh);

    // The 3D pass: what renderers put in the draw list, z-buffered.
    DrawList list;
    const DrawView drawView{camera, perspective, t->position(), t->rotation(), view};
    std::vector<bool> inList(renderers.size(), false);
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        RenderComponent* r = renderers[i].renderer;
        if ((camera.cullingMask & (1 << (r->sceneObject()->layer & 31))) == 0) continue;
        // A renderer that returns true belongs to the 3D pass and is skipped by the flat pass.
        inList[i] = r->AddToDrawList(list, drawView);
    }
    // Mixed in even when the list is empty, so a moved camera changes the signature too. Cameras
    // shown in UI rectangles add theirs when the overlays are painted.
    run.drawListSignature = Mix(run.drawListSignature, list.signature());
    run.drawListSignature = Mix(run.drawListSignature, ViewSignature(view, projection, viewport));
    if (!list.empty()) {
        if (depthBuffer.width() != target.width() || depthBuffer.height() != target.height()) {
            depthBuffer.Resize(target.width(), target.height());
        }
        // ClearDepth does nothing while this is false, so without it the next camera would be
        // tested against the depths this one leaves behind.
        depthWritten = true;
        const RasterStats stats =
            MeshRasterizer::Draw(list, {view, projection, viewport}, SceneLight(), target, depthBuffer);
        run.lastStats.itemsDrawn += stats.itemsDrawn;
        run.lastStats.itemsCulled += stats.itemsCulled;
        run.lastStats.trianglesDrawn += stats.trianglesDrawn;
    }

    // The flat pass: the other renderers, sorted.
    const Affine2 viewToPixel = Affine2::RectToRect(
        -halfWidth, -halfHeight, halfWidth, halfHeight, static_cast<float>(viewport.x0),
        static_cast<float>(viewport.y1), static_cast<float>(viewport.x1), static_cast<float>(viewport.y0));
    struct Item {
        RenderComponent* renderer;
        int layerValue;
        int order;
        float depth;
        std::size_t index;
    };
    std::vector<Item> items;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const Queued& q = renderers[i];
        if (inList[i]) continue;
        if ((camera.cullingMask & (1 << (q.renderer->sceneObject()->layer & 31))) == 0) continue;
        const float depth = view.MultiplyPoint3x4(q.renderer->transform()->position()).z;
        // Through a perspective camera, what is behind the near plane is not seen.
        if (perspective && !(depth >= camera.nearClipPlane)) continue;
        items.push_back({q.renderer, q.layerValue, q.renderer->sortingOrder, depth, q.index});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
        if (a.order != b.order) return a.order < b.order;
        // Farther first, so nearer renderers cover them.
        if (a.depth != b.depth) return a.depth > b.depth;
        // The last tie-break: std::sort is not stable, so without it renderers equal in all else
        // could change places when the list around them changes.
        return a.index < b.index;
    });
    const DrawContext context{target, viewport, view, viewToPixel, scale, perspective};
    for (const Item& item : items) item.renderer->Draw(context);

    if (camera.tint.a > 0.0f) {
        const Color32 tint(camera.tint);
        for (int y = viewport.y0; y < viewport.y1; ++y) {
            Color32* row = target.row(y);
            for (int x = viewport.x0; x < viewport.x1; ++x) BlendPixel(row[x], tint, 255);
        }
    }
}

void PaintOverlays(Framebuffer& target, float scale) {
    // A copy: a layer may add or remove layers while painting.
    const std::vector<Overlay> overlays = run.overlays;
    SoftwarePainter painter(target, scale);
    for (const Overlay& o : overlays) {
        o.paint(painter);
    }
}

// Refuses names that could lead out of the screenshot folder: separators, `..` anywhere (so `a..b`
// is refused too), and a NUL, at which a C string would end.
bool PlainFileName(const std::string& name) {
    if (name.empty() || name == ".") return false;
    if (name.find_first_of("/\\") != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    return name.find('\0') == std::string::npos;
}

// A hash of everything the frame would show: the screen, the cameras, each renderer's place and
// picture, and every call the screen-space layers make. Equal hashes mean an equal picture.
std::uint64_t FrameSignature(float scale) {
    FrameHash hash;
    hash.Add(Screen::width()).Add(Screen::height()).Add(scale);
    for (const Camera* camera : Camera::allCameras()) {
        // RenderFrame does not draw these cameras itself; they reach the hash when a layer shows
        // them, in SignaturePainter::DrawCameraView.
        if (camera->drawsIntoUi) continue;
        hash.Add(static_cast<const void*>(camera)).Add(camera->transform()->localToWorldMatrix());
        hash.Add(camera->orthographic).Add(camera->orthographicSize).Add(camera->fieldOfView);
        hash.Add(camera->nearClipPlane).Add(camera->farClipPlane).Add(camera->rect);
        hash.Add(static_cast<int>(camera->clearFlags)).Add(camera->backgroundColor).Add(camera->depth);
        hash.Add(static_cast<int>(camera->cullingMask)).Add(camera->tint);
    }
    // The light and fog the 3D passes shade with.
    const RasterLighting light = SceneLight();
    hash.Add(light.ambient).Add(light.hasSun).Add(light.sunDirection).Add(light.sunColor);
    hash.Add(light.softShadows).Add(light.shadowStrength).Add(light.fog.enabled).Add(light.fog.color);
    hash.Add(static_cast<int>(light.fog.mode)).Add(light.fog.density).Add(light.fog.start).Add(light.fog.end);
    for (const Queued& q : CollectRenderers()) {
        const RenderComponent* r = q.renderer;
        hash.Add(static_cast<const void*>(r)).Add(r->transform()->localToWorldMatrix());
        hash.Add(q.layerValue).Add(r->sortingOrder).Add(r->sceneObject()->layer);
        // Each renderer adds what its own picture depends on; if it left something out, the window
        // would keep the old picture when only that changed.
        r->AddDrawState(hash);
    }
    const std::vector<Overlay> overlays = run.overlays;
    SignaturePainter painter(hash);
    // The paint functions run here and again in PaintOverlays when the frame is drawn, so they
    // must make the same calls both times.
    for (const Overlay& o : overlays) o.paint(painter);
    return hash.value();
}

// The window's frame, drawn only when it would differ from the one it holds.
void DrawLive() {
    const std::uint64_t signature = FrameSignature(live.scale);
    // Must match the size RenderFrame computes, or `sameSize` would stay false and each frame
    // would be redrawn.
    const int width = std::max(1, static_cast<int>(std::lround(Screen::width() * live.scale)));
    const int height = std::max(1, static_cast<int>(std::lround(Screen::height() * live.scale)));
    const bool sameSize = live.target->width() == width && live.target->height() == height;
    if (live.drawn && sameSize && signature == live.signature) return;
    Renderer::RenderFrame(*live.target, live.scale);
    live.signature = signature;
    live.drawn = true;
}

void DrawHook() {
    const bool hasLive = live.target != nullptr;
    if (!hasLive && run.pendingShots.empty()) return;
    if (hasLive) DrawLive();
    if (run.pendingShots.empty()) return;
    // The list is taken before rendering, so a shot requested while the image below is painted
    // waits for the next call.
    const std::vector<std::string> shots = std::move(run.pendingShots);
    run.pendingShots.clear();
    Framebuffer shot;
    const Framebuffer* image = &shot;
    // At scale 1 the live target already has the size and content of a shot; otherwise one extra
    // frame is drawn at scale 1 and written to each path.
    if (hasLive && live.scale == 1.0f) {
        image = live.target;
    } else {
        Renderer::RenderFrame(shot, 1.0f);
    }
    for (const std::string& path : shots)
        if (PngFile::Write(path, *image)) Log::Info("Saved screenshot " + path);
}

}  // namespace

void Renderer::Install(const AppOptions& options) {
    // Layers added before Install are dropped here, so they have to be added after it. The live
    // target is left alone, and tokens go on counting.
    run.overlays.clear();
    run.pendingShots.clear();
    run.shotFolder = options.screenshotDir.value_or(".");
    Frame::AddHook(FrameHook::Draw, FollowCamera::UpdateAll, -1);
    Frame::AddHook(FrameHook::Draw, DrawHook, 0);
    ScriptHandlers::SetShot([](const std::string& name) { return Renderer::Shot(name); });
}

// An empty function gets a token but no layer, since calling it would throw during painting. The
// list is kept sorted here, so painting just walks it; the stable sort keeps equal orders as
// added: layers with orders 10, 0, 10 are painted second, first, third.
int Renderer::AddOverlay(int order, std::function<void(Painter&)> paint) {
    const int token = run.nextToken++;
    if (!paint) return token;
    run.overlays.push_back({token, order, std::move(paint)});
    std::stable_sort(run.overlays.begin(), run.overlays.end(),
                     [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
    return token;
}

// Does nothing for a token that is unknown or already removed. A layer removed during painting is
// still painted in that frame, from the copy.
void Renderer::RemoveOverlay(int token) {
    std::erase_if(run.overlays, [&](const Overlay& o) { return o.token == token; });
}

void Renderer::RenderFrame(Framebuffer& target, float scale) {
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1.0f;
    const int width = std::max(1, static_cast<int>(std::lround(Screen::width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(Screen::height() * scale)));
    if (target.width() != width || target.height() != height) target.Resize(width, height);
    target.Clear({0, 0, 0, 255});
    const std::vector<Queued> renderers = CollectRenderers();
    run.drawListSignature = 0;
    run.lastStats = {};
    // The order matters: ClearDepth skips its work once `depthWritten` is false, so the old depths
    // must go first. The buffer's own bounds are used, as the last frame may have had another
    // size.
    ClearDepth(depthBuffer.bounds());
    depthWritten = false;
    for (const Camera* camera : Camera::allCameras()) {
        if (camera->drawsIntoUi) continue;
        DrawCamera(target, scale, *camera, ViewportPixels(*camera, target), renderers);
    }
    PaintOverlays(target, scale);
    ++run.framesDrawn;
}

// Draws into its own image, so the live target keeps its picture, but this still counts as a drawn
// frame and replaces the signature and stats.
bool Renderer::Screenshot(const std::string& path) {
    Framebuffer image;
    RenderFrame(image, 1.0f);
    return PngFile::Write(path, image);
}

void Renderer::RequestScreenshot(const std::string& path) { run.pendingShots.push_back(path); }

// True means the shot was queued; the file is written later by DrawHook. `menu` and `menu.png`
// both give `menu.png`.
bool Renderer::Shot(const std::string& name) {
    if (!PlainFileName(name)) {
        Log::Error("Screenshot name \"" + name + "\" must be a plain file name");
        return false;
    }
    std::string file = name;
    if (!file.ends_with(".png")) file += ".png";
    RequestScreenshot((std::filesystem::path(run.shotFolder) / file).string());
    return true;
}

const std::string& Renderer::screenshotFolder() { return run.shotFolder; }

// The target is borrowed and must stay alive until another or null is set. A new target or scale
// clears `drawn`, which forces the next frame to be drawn whatever its hash; setting the same pair
// again does not.
void Renderer::SetLiveTarget(Framebuffer* target, float scale) {
    const float checked = scale > 0 && std::isfinite(scale) ? scale : 1.0f;
    if (target != live.target || checked != live.scale) live.drawn = false;
    live.target = target;
    live.scale = checked;
}

long Renderer::framesDrawn() { return run.framesDrawn; }

std::uint64_t Renderer::drawListSignature() { return run.drawListSignature; }

RasterStats Renderer::lastFrameStats() { return run.lastStats; }

// Draws over the target as it is, without resizing it, clearing the rest or counting a frame. The
// camera's own rect plays no part: the area left after clipping is the viewport and sets the
// aspect ratio.
void Renderer::DrawCameraInto(Framebuffer& target, const PixelRect& area, float scale, const Camera& camera) {
    const PixelRect viewport = area.Intersect(target.bounds());
    if (viewport.empty()) return;
    DrawCamera(target, scale, camera, viewport, CollectRenderers());
}

}  // namespace engine
