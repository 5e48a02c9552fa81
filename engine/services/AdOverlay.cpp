/*
 * Draws the ad page and the banner strip from the ad service's current state and turns a released
 * touch on the page's button into a close or a skip. It keeps no state of its own: labels,
 * countdowns and button colours are worked out from AdService at each paint. Painting goes through
 * the renderer's overlay callback, while touches are read separately in HandleInput, and both use
 * the same rectangle functions, so what is drawn and what reacts stay in step.
 */
#include "engine/services/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Color.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/services/AdService.h"

namespace engine {
namespace {

// Above every other screen layer (the UI canvases included).
constexpr int kOverlayOrder = 1000000;
constexpr float kMargin = 16.0f;
constexpr float kButtonWidth = 80.0f;
constexpr float kButtonHeight = 40.0f;

const Color kPage{0.07f, 0.08f, 0.11f, 0.97f};
const Color kButton{0.92f, 0.92f, 0.95f, 1.0f};
const Color kButtonOff{0.35f, 0.36f, 0.40f, 1.0f};
const Color kBanner{0.96f, 0.84f, 0.32f, 1.0f};
const Color kSubtle{0.70f, 0.72f, 0.78f, 1.0f};

float Width() {
    return static_cast<float>(Screen::width());
}
float Height() {
    return static_cast<float>(Screen::height());
}

TextStyle Centered(int size, const Color& color, FontStyle style = FontStyle::Normal) {
    TextStyle text;
    text.size = size;
    text.color = color;
    text.alignment = TextAnchor::MiddleCenter;
    text.style = style;
    return text;
}

std::string ButtonLabel() {
    if (AdService::showing() == AdKind::RewardedVideo) return AdService::rewardEarned() ? "Close" : "Skip";
    return "Close";
}

// Rounds up, so a 5 second video shown for 3.2 seconds reads "2", and 0 appears only once the time
// is up. Past the end the value would turn negative, hence the floor at 0.
std::string Countdown(double total) {
    const int left = static_cast<int>(std::ceil(total - AdService::shownSeconds()));
    return std::to_string(left < 0 ? 0 : left);
}

// The reward countdown comes first because a rewarded video may be skipped before it pays: with 2
// seconds to close and 5 to the reward, at 3 seconds the button already works as "Skip" while this
// line reads "Reward in 2".
std::string StatusLine() {
    const AdBehaviour& b = AdService::behaviour();
    if (AdService::showing() == AdKind::RewardedVideo && !AdService::rewardEarned())
        return "Reward in " + Countdown(b.rewardedSeconds);
    if (!AdService::closeEnabled()) return "Close in " + Countdown(b.closeAfterSeconds);
    return "";
}

void PaintBanner(Painter& painter) {
    const Rect strip = AdOverlay::BannerRect();
    painter.FillRect(strip, kBanner);
    painter.DrawText("Advertisement", strip, Centered(14, Color::black));
}

void PaintPage(Painter& painter) {
    painter.FillRect(Rect(0, 0, Width(), Height()), kPage);
    // The origin is at the bottom left, so the lines below the title subtract from the middle;
    // steps of 32 with 28 pixel boxes leave 4 pixels between them.
    const float middle = Height() * 0.5f;
    painter.DrawText("Advertisement", Rect(0, middle, Width(), 48),
                     Centered(28, Color::white, FontStyle::Bold));
    const bool rewarded = AdService::showing() == AdKind::RewardedVideo;
    painter.DrawText(rewarded ? "Rewarded video" : "Interstitial", Rect(0, middle - 32, Width(), 28),
                     Centered(16, kSubtle));
    painter.DrawText(StatusLine(), Rect(0, middle - 64, Width(), 28), Centered(14, kSubtle));
    const Rect button = AdOverlay::ButtonRect();
    const bool enabled = AdService::closeEnabled();
    painter.FillRoundedRect(button, 8.0f, enabled ? kButton : kButtonOff);
    painter.DrawText(ButtonLabel(), button, Centered(16, enabled ? Color::black : kSubtle));
}

}  // namespace

void AdOverlay::Install() {
    Renderer::AddOverlay(kOverlayOrder, [](Painter& painter) { Paint(painter); });
}

void AdOverlay::HandleInput() {
    if (AdService::showing() == AdKind::None || !AdService::closeEnabled()) return;
    const Rect button = ButtonRect();
    for (const Touch& touch : Input::RawTouches()) {
        // Acts on the release, not the press, and only where the finger lifts counts.
        if (touch.phase != TouchPhase::Ended || !button.Contains(touch.position)) continue;
        if (AdService::showing() == AdKind::RewardedVideo && !AdService::rewardEarned())
            AdService::SkipAd();
        else
            AdService::CloseAd();
        return;
    }
}

void AdOverlay::Paint(Painter& painter) {
    if (AdService::bannerVisible()) PaintBanner(painter);
    if (AdService::showing() != AdKind::None) PaintPage(painter);
}

Rect AdOverlay::ButtonRect() {
    // Top right corner: on a 1280 by 720 screen the button starts at (1184, 664).
    return Rect(Width() - kMargin - kButtonWidth, Height() - kMargin - kButtonHeight, kButtonWidth,
                kButtonHeight);
}

Rect AdOverlay::BannerRect() {
    const float y = AdService::bannerPosition() == AdBannerPosition::Top ? Height() - kBannerHeight : 0.0f;
    return Rect(0, y, Width(), kBannerHeight);
}

}  // namespace engine
