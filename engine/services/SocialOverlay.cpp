/*
 * Draws the open social screen and watches for its CLOSE button. The platform's state decides
 * both: Paint and HandleInput ask it which screen is showing and do nothing when there is none.
 * The button's rectangle is computed afresh by ButtonRect for drawing and for hit testing, so the
 * two agree after a change of screen size.
 */
#include "engine/services/SocialOverlay.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Color.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/services/SocialPlatform.h"

namespace engine {
namespace {

// Above the UI canvases, below the ad overlay.
constexpr int kOverlayOrder = 900000;
constexpr float kButtonWidth = 160.0f;
constexpr float kButtonHeight = 48.0f;
constexpr float kLineHeight = 24.0f;
constexpr std::size_t kMaxLines = 12;

const Color kPage{0.08f, 0.10f, 0.16f, 0.97f};
const Color kButton{0.92f, 0.92f, 0.95f, 1.0f};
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

// The lines the screen lists: scores on the leaderboard screen, achievements on the other.
std::vector<std::string> Lines(SocialScreen screen) {
    std::vector<std::string> lines;
    const auto kind =
        screen == SocialScreen::Leaderboards ? SocialReport::Kind::Score : SocialReport::Kind::Progress;
    for (const SocialReport& report : SocialPlatform::reports()) {
        if (report.kind != kind) continue;
        if (kind == SocialReport::Kind::Score)
            lines.push_back(report.id + ": " + std::to_string(report.score));
        else
            lines.push_back(report.id + ": " + std::to_string(static_cast<int>(report.progress)) + "%");
    }
    // Drops the oldest lines, as reports are kept in the order they were made: of 15 lines the
    // first 3 go and the latest 12 stay.
    if (lines.size() > kMaxLines)
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(kMaxLines));
    return lines;
}

}  // namespace

void SocialOverlay::Install() {
    Renderer::AddOverlay(kOverlayOrder, [](Painter& painter) { Paint(painter); });
}

void SocialOverlay::HandleInput() {
    if (SocialPlatform::showing() == SocialScreen::None) return;
    const Rect button = ButtonRect();
    // Raw touches are needed here because the open screen has the game's input swallowed.
    for (const Touch& touch : Input::RawTouches()) {
        // Only the release counts, wherever the touch began; a finger that slides off the button
        // before lifting does not close the screen.
        if (touch.phase != TouchPhase::Ended || !button.Contains(touch.position)) continue;
        SocialPlatform::CloseScreen();
        // The screen is closed by now, so further touches of this frame have nothing to act on.
        return;
    }
}

void SocialOverlay::Paint(Painter& painter) {
    const SocialScreen screen = SocialPlatform::showing();
    if (screen == SocialScreen::None) return;
    // Painted first, since everything after it is drawn on top of the page.
    painter.FillRect(Rect(0, 0, Width(), Height()), kPage);
    // Below the strip a banner may hold at the top.
    const float top = Height() - 128.0f;
    painter.DrawText(screen == SocialScreen::Leaderboards ? "Leaderboards" : "Achievements",
                     Rect(0, top, Width(), 48), Centered(28, Color::white, FontStyle::Bold));
    const std::vector<std::string> lines = Lines(screen);
    // y grows upwards, so the list runs down by subtracting. On a screen 720 high the title sits
    // at 592, the first line at 544 and the twelfth at 280, well above the button, whose top edge
    // is at 96.
    float y = top - 48.0f;
    if (lines.empty()) {
        painter.DrawText("Nothing reported in this run", Rect(0, y, Width(), kLineHeight),
                         Centered(15, kSubtle));
    }
    for (const std::string& line : lines) {
        painter.DrawText(line, Rect(0, y, Width(), kLineHeight), Centered(15, kSubtle));
        y -= kLineHeight;
    }
    const Rect button = ButtonRect();
    painter.FillRoundedRect(button, 8.0f, kButton);
    painter.DrawText("CLOSE", button, Centered(16, Color::black));
}

Rect SocialOverlay::ButtonRect() {
    // Centred across the width: on a screen 1280 wide the left edge is at (1280 - 160) / 2 = 560.
    return Rect((Width() - kButtonWidth) * 0.5f, 48.0f, kButtonWidth, kButtonHeight);
}

}  // namespace engine
