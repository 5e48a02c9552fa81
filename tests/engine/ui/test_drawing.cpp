// Drawing: what canvases paint, in which order and colours, with group alpha, tints and clips;
// and a headless frame of a small canvas read back pixel by pixel.
#include "engine/render/Framebuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Writes down every call as a line of text.
class RecordingPainter : public Painter {
  public:
    // Kept in call order and compared as a whole, so a missing, extra or swapped call fails a test
    // as surely as a wrong rectangle.
    std::vector<std::string> calls;

    void FillRect(const Rect& r, const Color& c) override { Note("rect", r, c); }
    void FillRoundedRect(const Rect& r, float, const Color& c) override { Note("rounded", r, c); }
    void StrokeRect(const Rect& r, float, const Color& c) override { Note("stroke", r, c); }
    void FillCircle(Vector2 center, float radius, const Color& c) override {
        // Noted as the bounding square: centre 20,20 with radius 10 becomes "10,10 20x20", the
        // same form as a rectangle.
        Note("circle", Rect(center.x - radius, center.y - radius, 2 * radius, 2 * radius), c);
    }
    void FillPolygon(const Vector2*, int count, const Color& c) override {
        // The points themselves are dropped; the count is enough to tell which outline was built.
        calls.push_back("polygon " + std::to_string(count) + " " + Alpha(c));
    }
    void Line(Vector2, Vector2, float, const Color&) override { calls.push_back("line"); }
    void DrawSprite(const Sprite&, const Rect& r, const Color& c, const FillSpec* fill) override {
        // A non-null fill changes the word alone. The rectangle is the one passed in, so a share
        // carried by the fill does not shrink the numbers.
        Note(fill ? "sprite filled" : "sprite", r, c);
    }
    void DrawText(std::string_view text, const Rect&, const TextStyle& style) override {
        calls.push_back("text '" + std::string(text) + "' " + std::to_string(style.size) + " " +
                        Alpha(style.color));
    }
    Vector2 MeasureText(std::string_view text, const TextStyle& style, float) override {
        // Made-up metrics that need no font: half the font size per byte of text and one line
        // high, whatever width is offered. "Score" at size 12 measures 5 * 12 * 0.5 = 30 by 12.
        return Vector2(static_cast<float>(text.size() * static_cast<std::size_t>(style.size)) * 0.5f,
                       static_cast<float>(style.size));
    }
    // A clip has no colour, so it passes clear and its line ends in "a0".
    void PushClip(const Rect& r) override { Note("clip", r, Color::clear); }
    void PopClip() override { calls.push_back("unclip"); }

  private:
    static std::string Alpha(const Color& c) {
        // Alpha as a whole percentage. The added 0.5 rounds to nearest, so a product such as 0.8 *
        // 0.5 that lands a hair under 0.4 still reads "a40".
        return "a" + std::to_string(static_cast<int>(c.a * 100.0f + 0.5f));
    }
    void Note(const char* what, const Rect& r, const Color& c) {
        // Position and size are cut towards zero, not rounded: -3.9 would read -3. Red, green and
        // blue are left out, so two calls that differ in hue alone look the same here.
        calls.push_back(std::string(what) + " " + std::to_string(static_cast<int>(r.x)) + "," +
                        std::to_string(static_cast<int>(r.y)) + " " +
                        std::to_string(static_cast<int>(r.width)) + "x" +
                        std::to_string(static_cast<int>(r.height)) + " " + Alpha(c));
    }
};

class DrawingTest : public ui_test::UiTest {};

TEST_F(DrawingTest, CanvasesPaintInOrderWithGroupAlphaMasksAndRichText) {
    // The canvas with the higher order is made first, so painting by creation order would put its
    // "rect 0,0 10x10" line at the front instead of at the end.
    Canvas* upper = MakeCanvas("Upper", 1);
    Canvas* lower = MakeCanvas("Lower", 0);
    MakeImage("Top", upper->transform(), 0, 0, 10, 10);
    RectTransform* panel = MakeRect("Panel", lower->transform(), 0, 0, 100, 100);
    // Multiplies into what lies below the panel: Back's own 0.8 becomes 0.4 (a40), while the
    // circle and the text go from 1 to 0.5 (a50).
    panel->sceneObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // Gives the first "clip 0,0 100x100" and the last "unclip", which enclose the calls of the
    // panel's children.
    panel->sceneObject()->AddComponent<ClipRect>();
    MakeImage("Back", panel, 0, 0, 100, 100, Color(1, 0, 0, 0.8f));
    Image* round = MakeImage("Round", panel, 10, 10, 20, 20);
    round->shape = Image::Shape::Circle;
    Text* label = MakeRect("Label", panel, 0, 0, 100, 20)->sceneObject()->AddComponent<Text>();
    // The tags steer the style and must not reach the painter, which is expected to get plain
    // "Score".
    label->text = "<b>Score</b>";
    label->fontSize = 12;
    // Two ways of being off, an inactive object here and a disabled component below. Neither may
    // leave a line in the list.
    MakeImage("Hidden", panel, 0, 0, 5, 5)->sceneObject()->SetActive(false);
    Image* off = MakeImage("Off", panel, 0, 0, 5, 5);
    off->SetEnabled(false);

    RecordingPainter painter;
    UiModule::Draw(painter);
    // The inner clip belongs to the text. It is the 100x20 label grown by 10000 on the left and
    // right and by 3 above and below, so glyphs may run over sideways but are held to about the
    // label's height. Clips nest, hence two "unclip" lines in a row.
    EXPECT_EQ(painter.calls, (std::vector<std::string>{
                                 "clip 0,0 100x100 a0",
                                 "rect 0,0 100x100 a40",
                                 "circle 10,10 20x20 a50",
                                 "clip -10000,-3 20100x26 a0",
                                 "text 'Score' 12 a50",
                                 "unclip",
                                 "unclip",
                                 "rect 0,0 10x10 a100",
                             }));
}

TEST_F(DrawingTest, FilledImagesDrawTheirShare) {
    Canvas* canvas = MakeCanvas();
    Image* bar = MakeImage("Bar", canvas->transform(), 0, 0, 200, 20);
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    // Without a sprite the share is cut from the rectangle itself: 0.25 * 200 = 50 wide, starting
    // at the left edge.
    bar->fillAmount = 0.25f;
    Image* right = MakeImage("Right", canvas->transform(), 0, 100, 200, 20);
    right->type = Image::Type::Filled;
    right->fillMethod = Image::FillMethod::Horizontal;
    // Filling from the right moves the start as well as the width: 0.5 * 200 = 100 remains, so x
    // becomes 200 - 100 = 100.
    right->fillOrigin = static_cast<int>(Image::OriginHorizontal::Right);
    right->fillAmount = 0.5f;
    Image* empty = MakeImage("Empty", canvas->transform(), 0, 200, 20, 20);
    empty->type = Image::Type::Filled;
    // An amount of zero must paint nothing at all, not a rectangle of no width; that is why four
    // images give three calls.
    empty->fillAmount = 0.0f;
    Image* pie = MakeImage("Pie", canvas->transform(), 0, 300, 40, 40);
    pie->type = Image::Type::Filled;
    pie->fillAmount = 0.5f;
    RecordingPainter painter;
    UiModule::Draw(painter);
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(painter.calls.size(), 3u);
    EXPECT_EQ(painter.calls[0], "rect 0,0 50x20 a100");
    EXPECT_EQ(painter.calls[1], "rect 100,100 100x20 a100");
    // Half a radial fill from the bottom: the centre, two edge midpoints and the two corners between.
    EXPECT_EQ(painter.calls[2], "polygon 5 a100");
}

TEST_F(DrawingTest, SpriteImagesKeepTheirAspectWhenAsked) {
    Canvas* canvas = MakeCanvas();
    Image* wide = MakeImage("Wide", canvas->transform(), 0, 0, 100, 100);
    // A 2:1 sprite in a 100x100 square keeps the full width and gets 100 / 2 = 50 of height. The
    // result sits at y 0, not centred at y 25.
    wide->sprite = Sprite::Box(Vector2(2, 1));
    wide->preserveAspect = true;
    Image* stretched = MakeImage("Stretched", canvas->transform(), 0, 200, 100, 100);
    stretched->sprite = Sprite::Box(Vector2(2, 1));
    // The same sprite without preserveAspect takes the whole square. With a sprite the rectangle
    // also stays whole when half filled, because the share travels in the fill argument.
    stretched->type = Image::Type::Filled;
    stretched->fillAmount = 0.5f;
    RecordingPainter painter;
    UiModule::Draw(painter);
    EXPECT_EQ(painter.calls,
              (std::vector<std::string>{"sprite 0,0 100x50 a100", "sprite filled 0,200 100x100 a100"}));
}

TEST_F(DrawingTest, APressedButtonTakesThePressedTint) {
    Canvas* canvas = MakeCanvas();
    Button* button = MakeButton("Play", canvas->transform(), 0, 0, 100, 100);
    Down(0, 50, 50);
    // The press is handled, and the tint changed, while a frame runs; reading it straight after
    // Down would be too early.
    Frames(1);
    const Color tint = button->targetGraphic->tint();
    EXPECT_NEAR(tint.r, 200.0f / 255.0f, 1e-4f);
    // Switched off while the pointer is still down: the disabled tint, with alpha 128/255, has to
    // win over the pressed one.
    button->interactable = false;
    Frames(1);
    EXPECT_NEAR(button->targetGraphic->tint().a, 128.0f / 255.0f, 1e-4f);
    Up(0, 50, 50);
    Frames(1);
}

TEST_F(DrawingTest, AHeadlessFrameShowsAButtonWithItsLabel) {
    Canvas* canvas = MakeCanvas();
    MakeImage("Backdrop", canvas->transform(), 0, 0, 360, 640, Color(0.1f, 0.1f, 0.3f, 1));
    // Spans 280 to 360 of 640, so it is centred vertically and covers the same rows whether they
    // are counted from the top or the bottom.
    Button* button = MakeButton("Play", canvas->transform(), 80, 280, 200, 80);
    auto* image = button->GetComponent<Image>();
    image->color = Color(1, 0.5f, 0, 1);
    image->shape = Image::Shape::RoundedRectangle;
    image->cornerRadius = 16;
    RectTransform* labelRect = MakeRect("Label", button->transform(), 0, 0, 200, 80);
    auto* label = labelRect->sceneObject()->AddComponent<Text>();
    label->text = "PLAY";
    label->fontSize = 32;
    label->fontStyle = FontStyle::Bold;
    label->color = Color::white;
    label->alignment = TextAnchor::MiddleCenter;
    Frames(1);

    Framebuffer frame;
    Renderer::RenderFrame(frame);
    // Both sizes are asserted before any pixel is read, as the coordinates below hold for a
    // 360x640 frame.
    ASSERT_EQ(frame.width(), 360);
    ASSERT_EQ(frame.height(), 640);
    // Rows count from the top: screen y 320 is row 320, y 20 is row 619.
    auto near = [](Color32 a, Color32 b) {
        // Allows 8 steps of 255 on each channel for rounding and blending; alpha is not compared.
        return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
    };
    EXPECT_TRUE(near(frame.At(10, 619), Color32(Color(0.1f, 0.1f, 0.3f, 1))));
    // Ten pixels in from the left edge and below the corner's curve, which ends at row 280 + 16 =
    // 296, so this is plain button colour away from the centred label.
    EXPECT_TRUE(near(frame.At(90, 300), Color32(Color(1, 0.5f, 0, 1))));
    EXPECT_TRUE(near(frame.At(100, 350), Color32(Color(1, 0.5f, 0, 1))));
    // The rounded corner leaves the backdrop showing at the button's very corner.
    EXPECT_TRUE(near(frame.At(81, 281), Color32(Color(0.1f, 0.1f, 0.3f, 1))));
    // Counts near-white pixels in a 120x40 box around the label, 4800 in all. The bar of 100
    // proves that text was painted without tying the test to exact glyph shapes.
    int white = 0;
    for (int y = 300; y < 340; ++y)
        for (int x = 120; x < 240; ++x)
            if (near(frame.At(x, y), Color32(255, 255, 255, 255))) ++white;
    EXPECT_GT(white, 100);

    // Declared before the call so that the folder exists while the picture is written. The check
    // covers the returned success, not the content of the file.
    testing_support::TempFolder folder;
    EXPECT_TRUE(Renderer::Screenshot((folder.path() / "button.png").string()));
}

}  // namespace
