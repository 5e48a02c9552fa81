// The screen-space painter: shapes, fills, clipping and text in logical pixels with y up.
#include <gtest/gtest.h>

#include "engine/render/SoftwarePainter.h"
#include "engine/render/TextRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace render_test;

namespace {

const Color32 kWhite(255, 255, 255, 255);
// Checks compare whole Color32 values, alpha included, so a pixel counts as painted as soon as it
// differs from this opaque black, which every Canvas is cleared to.
const Color32 kBlack(0, 0, 0, 255);

// A 100x100 logical canvas, black, painted at the given scale.
struct Canvas {
    // At scale 2 the framebuffer is 200x200 pixels while drawing still speaks in 0 to 100. The
    // painter is handed the framebuffer, so frame must stay declared before painter: members are
    // built in declaration order.
    explicit Canvas(float scale = 1.0f) : frame(static_cast<int>(100 * scale), static_cast<int>(100 * scale)),
                                          painter(frame, scale), scale_(scale) {
        frame.Clear(kBlack);
    }
    // Pixel at logical (x, y), y up.
    Color32 At(float x, float y) const {
        // Framebuffer rows count down from the top, so y is turned over: at scale 1, (15, 15)
        // reads row 99 - 15 = 84; at scale 2 it reads column 30, row 199 - 30 = 169. Keep both
        // coordinates below 100, since y = 100 would ask for row -1.
        return frame.At(static_cast<int>(x * scale_), static_cast<int>(frame.height() - 1 - y * scale_));
    }
    // Counts framebuffer pixels, not logical units, whose centres lie in the area. At scale 1 the
    // bottom row, y = 99, has its centre at 100 - 99 - 0.5 = 0.5.
    int Lit(Rect area = {0, 0, 100, 100}) const {
        int count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const float lx = (x + 0.5f) / scale_;
                const float ly = (frame.height() - y - 0.5f) / scale_;
                if (area.Contains({lx, ly}) && frame.At(x, y) != kBlack) ++count;
            }
        return count;
    }
    Framebuffer frame;
    SoftwarePainter painter;
    float scale_;
};

TEST(Painter, ShapesLandWhereTheirLogicalCoordinatesSay) {
    Canvas c;
    c.painter.FillRect({10, 10, 20, 20}, Color::white);
    EXPECT_EQ(c.At(15, 15), kWhite);
    EXPECT_EQ(c.At(15, 35), kBlack);
    c.painter.FillCircle({70, 70}, 10, Color::white);
    EXPECT_EQ(c.At(70, 70), kWhite);
    // 8.5 units along both axes is about 12 from the centre: outside the radius of 10, but inside
    // the circle's bounding square.
    EXPECT_EQ(c.At(78.5f, 78.5f), kBlack);
    const Vector2 triangle[3] = {{60, 10}, {90, 10}, {75, 30}};
    c.painter.FillPolygon(triangle, 3, Color::white);
    EXPECT_EQ(c.At(75, 15), kWhite);
    // At height 28 the triangle spans only x = 73.5 to 76.5, so this point is in its bounding box
    // but not in the triangle.
    EXPECT_EQ(c.At(62, 28), kBlack);
}

TEST(Painter, RoundedRectLeavesItsCornersOpen) {
    Canvas c;
    c.painter.FillRoundedRect({10, 10, 80, 80}, 20, Color::white);
    EXPECT_EQ(c.At(50, 50), kWhite);
    // The corner arc is centred on (30, 30) with radius 20, and this point is 19 * sqrt(2), about
    // 27, away from that centre.
    EXPECT_EQ(c.At(11, 11), kBlack);
    EXPECT_EQ(c.At(50, 11), kWhite);
}

TEST(Painter, StrokeRectDrawsOnlyTheBorder) {
    Canvas c;
    c.painter.StrokeRect({10, 10, 80, 80}, 4, Color::white);
    EXPECT_EQ(c.At(11, 50), kWhite);
    EXPECT_EQ(c.At(50, 88), kWhite);
    EXPECT_EQ(c.At(50, 50), kBlack);
}

TEST(Painter, LineCoversItsThickness) {
    Canvas c;
    c.painter.Line({10, 50}, {90, 50}, 6, Color::white);
    EXPECT_EQ(c.At(50, 50), kWhite);
    EXPECT_EQ(c.At(50, 52), kWhite);
    EXPECT_EQ(c.At(50, 56), kBlack);
}

TEST(Painter, TranslucentColoursBlend) {
    Canvas c;
    c.painter.FillRect({0, 0, 100, 100}, Color(1, 1, 1, 0.5f));
    const Color32 p = c.At(50, 50);
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_EQ(p.a, 255);
}

TEST(Painter, ClipsNestAndIntersect) {
    Canvas c;
    c.painter.PushClip({0, 0, 50, 100});
    // The second rect spans x 25 to 100 and y 0 to 50, so together the clips leave x 25 to 50, y 0
    // to 50. The dark samples each break just one of them: (60, 25) the outer, (30, 75) the inner.
    c.painter.PushClip({25, 0, 75, 50});
    c.painter.FillRect({0, 0, 100, 100}, Color::white);
    c.painter.PopClip();
    EXPECT_EQ(c.At(30, 25), kWhite);
    EXPECT_EQ(c.At(60, 25), kBlack);
    EXPECT_EQ(c.At(30, 75), kBlack);
    // With the inner clip popped, only x 0 to 50 still limits drawing, so the band shows at x = 10
    // and not at x = 60.
    c.painter.FillRect({0, 60, 100, 10}, Color::white);
    c.painter.PopClip();
    // One pop too many is harmless.
    c.painter.PopClip();
    EXPECT_EQ(c.At(10, 65), kWhite);
    EXPECT_EQ(c.At(60, 65), kBlack);
}

TEST(Painter, FillAmountKeepsTheRightShareOfASprite) {
    auto box = Sprite::Box({1, 1});
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 lit;
        Vector2 dark;
    };
    // What origin means depends on the method: 0 is the left for Horizontal but the bottom for
    // Vertical. The amount is the share kept, so 0.25 from the right lights x 75 to 100. Radial90
    // at one half sweeps 45 degrees from straight up about the bottom left corner, lighting what
    // lies above the diagonal.
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.5f, {20, 50}, {80, 50}},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.25f, {90, 50}, {60, 50}},
        {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.3f, {50, 10}, {50, 50}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.3f, {50, 90}, {50, 50}},
        {"radial 360 from the bottom, clockwise: left half", FillMethod::Radial360, 0, true, 0.5f, {20, 50}, {80, 50}},
        {"radial 360 from the bottom, anticlockwise: right half", FillMethod::Radial360, 0, false, 0.5f, {80, 50},
         {20, 50}},
        {"radial 360 from the top, a quarter clockwise", FillMethod::Radial360, 2, true, 0.25f, {80, 80}, {20, 80}},
        {"radial 180 from the bottom, clockwise: left quarter", FillMethod::Radial180, 0, true, 0.5f, {20, 30},
         {80, 30}},
        {"radial 90 from the bottom left, clockwise: upper half", FillMethod::Radial90, 0, true, 0.5f, {10, 60},
         {60, 10}},
    };
    for (const Case& k : cases) {
        // A fresh canvas for each case keeps the white of earlier ones from lighting a sample that
        // should be dark.
        Canvas c;
        FillSpec fill{k.method, k.amount, k.origin, k.clockwise};
        c.painter.DrawSprite(*box, {0, 0, 100, 100}, Color::white, &fill);
        EXPECT_EQ(c.At(k.lit.x, k.lit.y), kWhite) << k.name;
        EXPECT_EQ(c.At(k.dark.x, k.dark.y), kBlack) << k.name;
    }
}

TEST(Painter, EmptyAndFullFillAmounts) {
    auto box = Sprite::Box({1, 1});
    Canvas c;
    FillSpec none{FillMethod::Radial360, 0.0f};
    c.painter.DrawSprite(*box, {0, 0, 100, 100}, Color::white, &none);
    // This must be checked before the full fill, which paints the same canvas.
    EXPECT_EQ(c.Lit(), 0);
    FillSpec full{FillMethod::Radial360, 1.0f};
    c.painter.DrawSprite(*box, {0, 0, 100, 100}, Color::white, &full);
    EXPECT_EQ(c.Lit(), 100 * 100);
}

TEST(Painter, PixelSpritesShowTheirPixelsRowsFromTheBottom) {
    // 2x2: bottom row red, green; top row blue, white.
    auto sprite = Sprite::FromPixels(2, 2, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});
    // The aliasing shared_ptr points at the texture but shares ownership of the sprite that holds
    // it. The const cast is there to set Point filtering, as smoothing would mix neighbouring
    // texels into the exact colours compared below.
    auto texture = std::const_pointer_cast<Texture2D>(std::shared_ptr<const Texture2D>(sprite, &sprite->texture()));
    texture->filterMode = FilterMode::Point;
    Canvas c;
    c.painter.DrawSprite(*sprite, {0, 0, 100, 100}, Color::white, nullptr);
    EXPECT_EQ(c.At(25, 25), Color32(255, 0, 0, 255));
    EXPECT_EQ(c.At(75, 25), Color32(0, 255, 0, 255));
    EXPECT_EQ(c.At(25, 75), Color32(0, 0, 255, 255));
    EXPECT_EQ(c.At(75, 75), kWhite);
}

TEST(Painter, ShapeSpritesStretchIntoTheRect) {
    auto circle = Sprite::Circle({1, 1});
    Canvas c;
    c.painter.DrawSprite(*circle, {0, 0, 100, 50}, Color::white, nullptr);
    EXPECT_EQ(c.At(50, 25), kWhite);
    EXPECT_EQ(c.At(95, 25), kWhite);
    EXPECT_EQ(c.At(2, 2), kBlack);
    EXPECT_EQ(c.At(50, 60), kBlack);
}

TEST(Painter, TextDrawsInsideItsRectWithAlignment) {
    Canvas c;
    TextStyle style;
    style.size = 16;
    style.color = Color::white;
    style.alignment = TextAnchor::MiddleCenter;
    c.painter.DrawText("Hi", {0, 0, 100, 100}, style);
    // Glyph shapes come from the font, so the test counts lit pixels in regions instead of
    // comparing exact ones.
    EXPECT_GT(c.Lit({35, 35, 30, 30}), 20);
    EXPECT_EQ(c.Lit({0, 0, 100, 30}), 0);
    EXPECT_EQ(c.Lit({0, 70, 100, 30}), 0);

    Canvas left;
    style.alignment = TextAnchor::UpperLeft;
    left.painter.DrawText("Hi", {0, 0, 100, 100}, style);
    EXPECT_GT(left.Lit({0, 75, 30, 25}), 20);
    EXPECT_EQ(left.Lit({0, 0, 100, 60}), 0);
}

TEST(Painter, TextWrapsAtTheRectWidthAndMeasures) {
    Canvas c;
    TextStyle style;
    style.size = 12;
    const Vector2 oneLine = c.painter.MeasureText("one two three four", style, 0);
    const Vector2 wrapped = c.painter.MeasureText("one two three four", style, 50);
    EXPECT_GT(oneLine.x, 50);
    EXPECT_LE(wrapped.x, 50);
    // A width of 0 measures without wrapping. At width 50 the text must come out more than two and
    // a half lines high, so a single break is not enough.
    EXPECT_GT(wrapped.y, oneLine.y * 2.5f);
    EXPECT_EQ(c.painter.MeasureText("", style, 0), Vector2::zero);
    const Vector2 twoLines = c.painter.MeasureText("a\nb", style, 0);
    EXPECT_GT(twoLines.y, oneLine.y * 1.5f);
    // Without wrapping a long line runs past the rect.
    style.wrap = false;
    style.color = Color::white;
    c.painter.DrawText("a very long line that overflows", {0, 0, 30, 100}, style);
    EXPECT_GT(c.Lit({30, 80, 70, 20}), 0);
}

TEST(Painter, TextAcceptsAnyBytes) {
    Canvas c;
    TextStyle style;
    style.color = Color::white;
    // The explicit length of 10 keeps the text after the embedded NUL, where a plain C string
    // would end. The other inputs are invalid lead bytes, a sequence cut short, an encoded
    // surrogate and valid multi-byte text.
    const std::string inputs[] = {std::string("\xff\xfe bad"), std::string("trunc\xe2\x82"),
                                  std::string("nul\0inside", 10), "\xed\xa0\x80 surrogate", "Gr\xc3\xbc\xc3\x9f \xe2\x82\xac"};
    for (const std::string& text : inputs) {
        c.painter.DrawText(text, {0, 0, 100, 100}, style);
        c.painter.MeasureText(text, style, 40);
    }
    EXPECT_GT(c.Lit(), 0);
    // The expected bytes are U+FFFD, the replacement character, in UTF-8. In the next check NUL
    // and tab turn into spaces while the newline stays.
    EXPECT_EQ(TextRenderer::Sanitize("a\xff"), "a\xEF\xBF\xBD");
    EXPECT_EQ(TextRenderer::Sanitize(std::string("a\0b\tc\n", 6)), "a b c\n");
}

TEST(Painter, AMissingFontLogsOnceAndDrawsNothing) {
    LogCapture log;
    TextRenderer::SetFontFolder("/nonexistent-fonts");
    Canvas c;
    TextStyle style;
    style.color = Color::white;
    c.painter.DrawText("nothing", {0, 0, 100, 100}, style);
    c.painter.DrawText("still nothing", {0, 0, 100, 100}, style);
    EXPECT_EQ(c.painter.MeasureText("x", style, 0), Vector2::zero);
    // The font folder is set on the class, not on this painter, so it has to be put back or later
    // text tests would find no font.
    TextRenderer::SetFontFolder("/usr/share/fonts/truetype/dejavu");
    EXPECT_EQ(c.Lit(), 0);
    EXPECT_EQ(log.Count("Font not found: /nonexistent-fonts/DejaVuSans.ttf"), 1);
}

TEST(Painter, ScaledPainterKeepsLogicalCoordinates) {
    Canvas c(2.0f);
    c.painter.FillRect({10, 10, 20, 20}, Color::white);
    EXPECT_EQ(c.At(15, 15), kWhite);
    EXPECT_EQ(c.At(35, 15), kBlack);
    // The 20x20 square covers 40x40 framebuffer pixels, 1600 in all.
    EXPECT_EQ(c.Lit(), 20 * 20 * 4);
}

TEST(Painter, NonFiniteInputDrawsNothing) {
    Canvas c;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    c.painter.FillRect({nan, 0, 10, 10}, Color::white);
    c.painter.FillCircle({50, 50}, nan, Color::white);
    const Vector2 bad[3] = {{0, 0}, {nan, 5}, {5, 5}};
    c.painter.FillPolygon(bad, 3, Color::white);
    // Two points enclose no area, and the null array comes with a count of 5, so the count alone
    // cannot tell the painter that there is something to read.
    c.painter.FillPolygon(bad, 2, Color::white);
    c.painter.FillPolygon(nullptr, 5, Color::white);
    EXPECT_EQ(c.Lit(), 0);
}

}  // namespace
