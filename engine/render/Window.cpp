/*
 * Runs the game in a desktop window: SDL events become engine input, the game steps, and the
 * CPU-drawn frame is copied into the window's surface. Each pass of the loop polls events, fits
 * the logical screen into the window, steps the app, presents and then sleeps off the rest of the
 * frame's time. The letterbox computed before the step is shared state: presenting places the
 * picture with it, and the next events are mapped back through it. A stale flag forces a repaint
 * when the window's picture was lost or its layout changed.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Display.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlKeys.h"

namespace engine {
namespace {

// Used when the display index, its mode or a positive refresh rate cannot be had.
constexpr int kFallbackRefreshRate = 60;
// Frames are drawn at most this many pixels per logical pixel; a bigger window stretches them, which
// keeps a maximised window on a large screen at full frame rate.
constexpr float kMaxDrawScale = 2.0f;
// A long stall (a debugger, a dragged window) counts as at most this much real time.
constexpr float kLongestFrame = 1.0f;

// Where the logical screen sits in the window's pixels.
struct Letterbox {
    // Events are polled before the first fit, so this default has to be non-zero: ToLogical
    // divides by it.
    float scale = 1.0f;
    SDL_Rect area{0, 0, 0, 0};
};

// Takes the smaller ratio so the whole logical screen fits, and centres it between bars. A 360x640
// screen in a 1280x720 window gets scale min(3.56, 1.125) = 1.125 and an area of 405x720 at x =
// 437, y = 0. The lower limits keep the scale and the area above zero in a tiny window.
Letterbox Fit(int outW, int outH, int logicalW, int logicalH) {
    Letterbox box;
    box.scale = std::max(0.01f, std::min(static_cast<float>(outW) / logicalW, static_cast<float>(outH) / logicalH));
    box.area.w = std::max(1, static_cast<int>(std::lround(logicalW * box.scale)));
    box.area.h = std::max(1, static_cast<int>(std::lround(logicalH * box.scale)));
    box.area.x = (outW - box.area.w) / 2;
    box.area.y = (outH - box.area.h) / 2;
    return box;
}

// Owns the window, the video subsystem and the frame's pixels. Open may fail halfway; whatever it
// had acquired by then is released by Close, which the destructor calls.
class WindowRun {
public:
    ~WindowRun() { Close(); }

    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("Cannot open a window: ") + SDL_GetError() +
                       " (run with --headless to play without a display)");
            return false;
        }
        // Set before the checks below, so that a later failure still shuts the subsystem down in
        // Close.
        videoStarted_ = true;
        if (!OnADisplay()) {
            Log::Error("Cannot open a window: no display is available (run with --headless to play without one)");
            return false;
        }
        logicalW_ = Screen::width();
        logicalH_ = Screen::height();
        const float scale = StartScale();
        window_ = SDL_CreateWindow("Game Hub", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(logicalW_ * scale), static_cast<int>(logicalH_ * scale),
                                   SDL_WINDOW_RESIZABLE);
        if (!window_) {
            Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
            return false;
        }
        SDL_SetWindowMinimumSize(window_, logicalW_ / 2, logicalH_ / 2);
        // The frame is made on the CPU: the window's own surface shows it, without a GL stack.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Asking for the surface here turns a failure into an error at start; Present just returns
        // when it gets none.
        if (!SDL_GetWindowSurface(window_)) {
            Log::Error(std::string("Cannot draw into the window: ") + SDL_GetError());
            return false;
        }
        return true;
    }

    // Can run twice, once at the end of the run and again from the destructor, because the handles
    // and the flag are reset. The renderer lets go of frame_ first, as that buffer dies with this
    // object.
    void Close() {
        Renderer::SetLiveTarget(nullptr, 1.0f);
        if (frameSurface_) SDL_FreeSurface(frameSurface_);
        if (window_) SDL_DestroyWindow(window_);
        frameSurface_ = nullptr;
        window_ = nullptr;
        if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        videoStarted_ = false;
    }

    int RefreshRate() const {
        SDL_DisplayMode mode;
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
            return mode.refresh_rate;
        return kFallbackRefreshRate;
    }

    // Polls every waiting event; false once the window was closed.
    bool PollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
        return !closed_;
    }

    bool minimized() const { return minimized_; }

    // Sizes the frame to the window and turns the window when the game turned the screen.
    void PrepareFrame() {
        // Comes first, since a turn changes both the logical size and the window size that the fit
        // below reads.
        if (Screen::width() != logicalW_ || Screen::height() != logicalH_) Turn();
        int outW = 0;
        int outH = 0;
        SDL_GetWindowSize(window_, &outW, &outH);
        const Letterbox box = Fit(std::max(outW, 1), std::max(outH, 1), logicalW_, logicalH_);
        // Moved or resized bars leave old picture around the new area, so the next present has to
        // clear the whole window.
        if (box.area.w != box_.area.w || box.area.h != box_.area.h || box.area.x != box_.area.x ||
            box.area.y != box_.area.y)
            stale_ = true;
        box_ = box;
        // The cap affects only the drawn frame, not its place in the window: at a scale of 3 the
        // frame is drawn at 2 and Present stretches it by 1.5 to fill the area.
        Renderer::SetLiveTarget(&frame_, std::min(box_.scale, kMaxDrawScale));
        ApplyCursor();
        ApplyDisplay();
    }

    // Offers the display's sizes, applies a size the game asked for and reports the size in use.
    void ApplyDisplay() {
        if (!displayListed_) {
            displayListed_ = true;
            ListDisplaySizes();
            requestsSeen_ = Display::requests();
        }
        // The request count serves as a change marker, so the window is touched only when the
        // count differs from the one last seen, and a size the user dragged is otherwise left
        // alone.
        if (Display::requests() != requestsSeen_) {
            requestsSeen_ = Display::requests();
            const Resolution wanted = Display::currentResolution();
            // Desktop full screen keeps the display's current mode, so the wanted size is applied
            // only in windowed mode, after full screen has been left. The letterbox was already
            // computed for this frame; the new size reaches it in the next PrepareFrame.
            SDL_SetWindowFullscreen(window_, Display::fullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            if (!Display::fullScreen()) SDL_SetWindowSize(window_, wanted.width, wanted.height);
            stale_ = true;
        }
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        // The desktop flag contains the plain full-screen bit, so all of its bits are compared
        // rather than tested for non-zero.
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
        Display::NoteCurrent({w, h}, full);
    }

    void ListDisplaySizes() {
        // SDL returns a negative index on failure; the first display then stands in.
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        std::vector<Resolution> sizes;
        const int modes = SDL_GetNumDisplayModes(display);
        for (int i = 0; i < modes; ++i) {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
            const Resolution size{mode.w, mode.h};
            // Displays list the same size once per refresh rate or pixel format; only the first is
            // kept. An empty result leaves the engine's list as it was.
            if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
        }
        if (sizes.empty()) return;
        std::sort(sizes.begin(), sizes.end(), [](const Resolution& a, const Resolution& b) {
            return a.width != b.width ? a.width < b.width : a.height < b.height;
        });
        Display::SetResolutions(std::move(sizes));
    }

    // Shows, hides, holds or locks the cursor as the game last asked.
    void ApplyCursor() {
        const bool visible = Cursor::visible();
        const CursorLockMode lock = Cursor::lockState();
        // SDL is called only on a change. cursorApplied_ lets the first call through even when the
        // wanted state equals the field defaults.
        if (cursorApplied_ && visible == cursorVisible_ && lock == cursorLock_) return;
        cursorApplied_ = true;
        cursorVisible_ = visible;
        cursorLock_ = lock;
        // Locked uses relative mode, which reports movement without a moving cursor, and hides the
        // cursor even if the game wants it visible. Any mode other than None also keeps the mouse
        // inside the window.
        SDL_SetRelativeMouseMode(lock == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowGrab(window_, lock != CursorLockMode::None ? SDL_TRUE : SDL_FALSE);
        SDL_ShowCursor(visible && lock != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
    }

    // Logical pixels per window pixel.
    float LogicalPerWindowPixel() const { return 1.0f / box_.scale; }

    // Shows the frame through the window's own surface (no GL stack: the frame is made on the CPU
    // already). A frame the renderer did not redraw is not shown again unless the window lost it.
    void Present() {
        if (frame_.width() <= 0 || frame_.height() <= 0) return;
        const long drawn = Renderer::framesDrawn();
        if (drawn == presentedFrame_ && !stale_) return;
        // Fetched anew each time because SDL replaces the window surface after a resize, which
        // makes an old pointer invalid.
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        // The surface borrows frame_'s pixels instead of copying them. It has to be rebuilt when
        // the buffer changes size or moves in memory, or the blit would read through an outdated
        // pointer.
        if (!frameSurface_ || frameSurface_->w != frame_.width() || frameSurface_->h != frame_.height() ||
            frameSurface_->pixels != frame_.pixels().data()) {
            if (frameSurface_) SDL_FreeSurface(frameSurface_);
            frameSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(frame_.pixels().data()),
                                                               frame_.width(), frame_.height(), 32,
                                                               frame_.width() * 4, SDL_PIXELFORMAT_RGBA32);
            if (!frameSurface_) return;
            // Surfaces with an alpha channel blend by default, which would mix the frame with what
            // the window showed before; this makes the blit a plain copy.
            SDL_SetSurfaceBlendMode(frameSurface_, SDL_BLENDMODE_NONE);
        }
        // The blit covers only the letterbox area, so the bars need clearing, but only after
        // something disturbed them.
        if (stale_) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        // A copy, because SDL writes the clipped rectangle back into the one it is given, and box_
        // must stay intact for mapping events.
        SDL_Rect area = box_.area;
        if (frame_.width() == area.w && frame_.height() == area.h)
            SDL_BlitSurface(frameSurface_, nullptr, surface, &area);
        else
            SDL_BlitScaled(frameSurface_, nullptr, surface, &area);
        SDL_UpdateWindowSurface(window_);
        // Recorded only after the update; the early returns above leave both fields as they were,
        // so the next call tries again.
        presentedFrame_ = drawn;
        stale_ = false;
    }

private:
    // SDL falls back to drivers that show nothing when there is no display; those count as no
    // display unless asked for by name.
    static bool OnADisplay() {
        // The driver is known only once the video subsystem has started, so Open calls this after
        // the init.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver) return false;
        const std::string name = driver;
        if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
        const char* requested = SDL_getenv("SDL_VIDEODRIVER");
        return requested && name == requested;
    }

    float StartScale() const {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1.0f;
        // Leaves a tenth of the usable area free. With 1920x1040 usable and a 360x640 screen, fit
        // is min(4.8, 1.4625); rounding down to a quarter gives 1.25, a window of 450x800.
        const float fit = std::min(usable.w * 0.9f / logicalW_, usable.h * 0.9f / logicalH_);
        // Quarter steps keep the pixels of the first frame even.
        return std::clamp(std::floor(fit * 4.0f) / 4.0f, 0.5f, 3.0f);
    }

    void Turn() {
        const bool wasPortrait = logicalH_ >= logicalW_;
        logicalW_ = Screen::width();
        logicalH_ = Screen::height();
        const bool isPortrait = logicalH_ >= logicalW_;
        // A new size with the same orientation changes only the logical size; the window stays and
        // the fit adapts. A square screen counts as portrait.
        if (wasPortrait == isPortrait) return;
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        // The old minimum would block some turns: a 200x340 window with a minimum of 180x320 could
        // not become 340x200. It is lifted for the swap and then set for the new orientation.
        SDL_SetWindowMinimumSize(window_, 1, 1);
        SDL_SetWindowSize(window_, h, w);
        SDL_SetWindowMinimumSize(window_, logicalW_ / 2, logicalH_ / 2);
    }

    // Window coordinates to logical screen pixels (y up); false over the bars.
    bool ToLogical(float wx, float wy, Vector2& out) const {
        // Removes the bar offset, undoes the scale and flips y. With scale 1.125 and the area at
        // (437, 0), window point (662, 180) becomes (200, 480) on a 360x640 screen. The result is
        // clamped and written even when false is returned, which drags and releases over the bars
        // rely on.
        const float px = wx - box_.area.x;
        const float py = wy - box_.area.y;
        const float lx = px / box_.scale;
        const float ly = static_cast<float>(logicalH_) - py / box_.scale;
        out = {std::clamp(lx, 0.0f, static_cast<float>(logicalW_)), std::clamp(ly, 0.0f, static_cast<float>(logicalH_))};
        return lx >= 0 && ly >= 0 && lx <= logicalW_ && ly <= logicalH_;
    }

    // Background and minimise events can both ask for a pause; only real changes are passed on.
    void SetPaused(bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        Frame::SetAppPaused(paused);
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                closed_ = true;
                Application::Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                HandleWindow(e.window);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Held keys make SDL send repeated key-downs; dropping them leaves one press and
                // one release per stroke.
                if (e.key.repeat) break;
                if (const KeyCode key = KeyFromSdl(e.key.keysym.sym); key != KeyCode::None)
                    Input::FeedKey(key, e.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                HandleButton(e.button);
                break;
            case SDL_MOUSEWHEEL: {
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::FeedWheel(Vector2(static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip));
                break;
            }
            case SDL_MOUSEMOTION: {
                // Mouse events made from touches still move pointer 0 below but do not count as
                // mouse movement. SDL's y grows downwards, so it is negated.
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    const float k = LogicalPerWindowPixel();
                    Input::FeedMouseMotion(Vector2(static_cast<float>(e.motion.xrel) * k, -static_cast<float>(e.motion.yrel) * k));
                }
                Vector2 p;
                // ToLogical has to stand first so that p is filled in before mouseDown_ is looked
                // at. A drag that leaves the screen goes on along its clamped edge; plain hovering
                // over the bars is ignored.
                if (ToLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), p) || mouseDown_)
                    Input::FeedPointerMove(0, p);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                HandleFinger(e.tfinger);
                break;
            default:
                break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_CLOSE:
                closed_ = true;
                Application::Quit();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                Frame::SetAppFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // Releases may go to another window once focus is gone, so everything held is let
                // go now. Clearing the local records also makes a late button-up or finger event a
                // no-op, with no second release.
                mouseDown_ = false;
                fingers_.clear();
                Input::ReleaseAll();
                Frame::SetAppFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimized_ = true;
                SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                minimized_ = false;
                stale_ = true;
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                stale_ = true;
                break;
            default:
                break;
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& b) {
        if (b.button == SDL_BUTTON_RIGHT || b.button == SDL_BUTTON_MIDDLE) {
            // These buttons carry no position and count over the bars too; only the left button
            // acts as pointer 0.
            Input::FeedMouseButton(b.button == SDL_BUTTON_RIGHT ? 1 : 2, b.type == SDL_MOUSEBUTTONDOWN);
            return;
        }
        if (b.button != SDL_BUTTON_LEFT) return;
        Vector2 p;
        const bool inside = ToLogical(static_cast<float>(b.x), static_cast<float>(b.y), p);
        if (b.type == SDL_MOUSEBUTTONDOWN) {
            if (!inside) return;
            mouseDown_ = true;
            // The move goes first so the pointer is already at the press position when the press
            // arrives.
            Input::FeedPointerMove(0, p);
            Input::FeedPointerDown(0, p);
            return;
        }
        // A press that began over the bars was never passed on, so its release is dropped as well.
        // A release over the bars still counts, at the clamped position.
        if (!mouseDown_) return;
        mouseDown_ = false;
        Input::FeedPointerUp(0, p);
    }

    // The first finger reaches the game as the mouse (SDL turns it into mouse events); further
    // fingers are extra pointers.
    void HandleFinger(const SDL_TouchFingerEvent& f) {
        int winW = 1;
        int winH = 1;
        SDL_GetWindowSize(window_, &winW, &winH);
        Vector2 p;
        // Finger positions are fractions of the window, so 0.5 in an 800 pixel wide window is x =
        // 400.
        const bool inside = ToLogical(f.x * winW, f.y * winH, p);
        if (f.type == SDL_FINGERDOWN) {
            if (fingers_.empty()) {
                // Recorded even though nothing is fed, so that the next finger finds the map
                // occupied and gets its own pointer.
                fingers_[f.fingerId] = 0;
                return;
            }
            if (!inside) return;
            // Takes the lowest free id from 1 up: with 0, 1 and 2 down, lifting 1 gives the next
            // finger id 1 again.
            int id = 1;
            while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& kv) { return kv.second == id; })) ++id;
            fingers_[f.fingerId] = id;
            Input::FeedPointerDown(id, p);
            return;
        }
        // A finger that went down over the bars while others were held was never recorded, so its
        // moves and release end here.
        const auto it = fingers_.find(f.fingerId);
        if (it == fingers_.end()) return;
        const int id = it->second;
        // The id was copied out above because erasing invalidates the iterator.
        if (f.type == SDL_FINGERUP) fingers_.erase(it);
        if (id == 0) return;
        if (f.type == SDL_FINGERMOTION) Input::FeedPointerMove(id, p);
        if (f.type == SDL_FINGERUP) Input::FeedPointerUp(id, p);
    }

    SDL_Window* window_ = nullptr;
    // The frame's pixels as a surface, to blit into the window's surface.
    SDL_Surface* frameSurface_ = nullptr;
    // Renderer::framesDrawn() when the window last showed a frame.
    long presentedFrame_ = -1;
    // The window's picture was lost or moved (exposed, resized): the next frame is shown whatever it is.
    bool stale_ = true;
    bool videoStarted_ = false;
    Framebuffer frame_;
    Letterbox box_;
    int logicalW_ = 360;
    int logicalH_ = 640;
    bool closed_ = false;
    bool minimized_ = false;
    bool paused_ = false;
    // The left button went down over the screen (not the bars) and is still held.
    bool mouseDown_ = false;
    bool cursorApplied_ = false;
    bool cursorVisible_ = true;
    CursorLockMode cursorLock_ = CursorLockMode::None;
    // Touch fingers to pointer ids (0: the finger SDL also reports as the mouse).
    std::map<SDL_FingerID, int> fingers_;
    bool displayListed_ = false;
    int requestsSeen_ = 0;
};

double Seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

// Returns 1 when the window or the app cannot start and 0 after a normal run. The window opens
// before the app, so a missing display ends the run before App::Start is called.
int RunWindowed(const AppOptions& options, const App::Installer& install) {
    WindowRun window;
    if (!window.Open()) return 1;
    if (!App::Start(options, install)) {
        App::Shutdown();
        return 1;
    }
    const int refresh = window.RefreshRate();
    long frames = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    // No frame has been timed yet, so the first step assumes one refresh interval.
    float delta = 1.0f / static_cast<float>(refresh);
    while (window.PollEvents()) {
        if (window.minimized()) {
            // A minimised app is paused, as on the device: no frames until it comes back.
            SDL_Delay(50);
            // Restarting the clock keeps the time spent minimised out of the next measured delta.
            last = SDL_GetPerformanceCounter();
            continue;
        }
        // Has to precede the step, as it gives the renderer its target and scale for this frame.
        window.PrepareFrame();
        App::Step(delta);
        ++frames;
        window.Present();
        if (Application::quitRequested()) break;
        if (App::script() && App::script()->quitRequested()) break;
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && Time::unscaledTimeAsDouble() >= *options.seconds) break;

        const int target = Application::targetFrameRate();
        // The game can lower the rate but not exceed the display's; zero or a negative target
        // means the refresh rate. At 30 on a 60 Hz display the budget is 33.3 ms, so after 10 ms
        // of work the loop sleeps 23 ms.
        const int fps = target > 0 ? std::min(target, refresh) : refresh;
        const double budget = 1.0 / fps;
        const double spent = Seconds(SDL_GetPerformanceCounter() - last);
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        const Uint64 now = SDL_GetPerformanceCounter();
        // Measured after the sleep, so the delta covers the whole frame, sleep included.
        delta = std::min(static_cast<float>(Seconds(now - last)), kLongestFrame);
        last = now;
    }
    // The app shuts down while the window and video subsystem still exist; the window goes last.
    App::Shutdown();
    window.Close();
    return 0;
}

}  // namespace engine
