// Rectangle layout: anchors, pivots and sizes under scaled canvases; outside writes read back;
// layout groups and content fitters.
#include <array>

#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

Rect ScreenRectOf(const RectTransform& rt) {
    // Takes the upright box around the quad's corners, in pixels from the lower left. For a turned
    // rectangle that is the enclosing box, not its own width and height.
    return ScreenQuad::Of(rt).bounds();
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    // A thousandth of a pixel of slack absorbs float error and shortened constants such as 141.421
    // for 100 times the square root of 2.
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct LayoutCase {
    const char* what;
    Vector2 screen;
    // 0 scales by width and 1 by height; values between blend the two.
    float match;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    // From the anchor to the pivot, in canvas units. In the top-left case the anchor is at (0,
    // 640), so the pivot lands at (10, 620), or (20, 1240) on the double screen; 100 pixels of
    // height below it give y = 1140.
    Vector2 anchoredPosition;
    // Added to the span between the anchors, so it equals the size only when both anchors meet.
    // Stretched over 360x640, (-20, -40) leaves 340x600, which is 680x1200 at scale 2.
    Vector2 sizeDelta;
    // On the screen, in pixels from the lower left.
    Rect expected;
};

class LayoutTest : public ui_test::UiTest {};

TEST_F(LayoutTest, AnchorsPivotsAndSizesLandWhereTheScaledCanvasPutsThem) {
    // clang-format off
    const LayoutCase cases[] = {
        {"centred, reference screen", {360, 640}, 0, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
         {130, 295, 100, 50}},
        {"centred, double screen", {720, 1280}, 0, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
         {260, 590, 200, 100}},
        {"top-left corner, pivot top-left", {720, 1280}, 0, {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50},
         {20, 1280 - 40 - 100, 200, 100}},
        {"bottom-right, pivot bottom-right", {360, 640}, 0, {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 40},
         {360 - 5 - 40, 5, 40, 40}},
        {"stretched with margins", {720, 1280}, 0, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40},
         {20, 40, 680, 1200}},
        {"stretched across the top strip", {360, 640}, 0, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60},
         {0, 580, 360, 60}},
        {"landscape matching width", {640, 360}, 0, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {90, 90},
         {320 - 80, 180 - 80, 160, 160}},
        {"landscape matching height", {640, 360}, 1, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 160},
         {320 - 45, 180 - 45, 90, 90}},
        {"half-way match blends the scales", {720, 640}, 0.5f, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100},
         {0, 0, 141.421f, 141.421f}},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Names the case in a failure message, as the expectations themselves are shared by all
        // rows.
        SCOPED_TRACE(c.what);
        // Set before the canvas is made, so that it starts out with this case's screen.
        Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        Canvas* canvas = MakeCanvas();
        // At 640x360 matching width scales by 640/360, turning 90 into 160; matching height scales
        // by 360/640, turning 160 into 90. At 720x640 the scales are 2 and 1, and half-way gives
        // their geometric mean, 1.41421, not the average of 1.5.
        canvas->GetComponent<CanvasScale>()->matchWidthOrHeight = c.match;
        // Applies the changed match right away, without running a frame, so the rectangle below is
        // measured at the new scale.
        canvas->UpdateScreenLayout();
        auto* rt = dynamic_cast<RectTransform*>(
            SceneObject::CreateWith<RectTransform>("R", canvas->transform())->transform());
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rt->SetSizeDelta(c.sizeDelta);
        ExpectRect(ScreenRectOf(*rt), c.expected);
        // The canvas goes and a frame runs before the next case resizes the screen, so cases do
        // not pile up.
        Destroy(canvas->sceneObject());
        Frames(1);
    }
}

TEST_F(LayoutTest, OffsetsSizesAndEdgeInsetsAgree) {
    Canvas* canvas = MakeCanvas();
    auto* rt = dynamic_cast<RectTransform*>(
        SceneObject::CreateWith<RectTransform>("R", canvas->transform())->transform());
    rt->SetAnchorMin(Vector2(0, 0));
    rt->SetAnchorMax(Vector2(1, 1));
    // Offsets run from each anchor to the matching corner, so the upper right one is negative when
    // it lies inside. Width is 360 - 10 - 30 = 320 and height 640 - 20 - 40 = 580. The size delta
    // is their difference: -30 - 10 = -40 and -40 - 20 = -60.
    rt->SetOffsetMin(Vector2(10, 20));
    rt->SetOffsetMax(Vector2(-30, -40));
    ExpectRect(ScreenRectOf(*rt), Rect(10, 20, 320, 580));
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
    EXPECT_EQ(rt->sizeDelta(), Vector2(-40, -60));

    // Sets the real width while the anchors still span the parent, so the size delta has to make
    // up the difference: 100 - 360 = -260.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rt->rect().width, 100, 1e-4f);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 50);
    // Only the vertical placement is new here, so x is taken from the rectangle itself; the width
    // of 100 must have survived the call.
    ExpectRect(ScreenRectOf(*rt), Rect(ScreenRectOf(*rt).x, 640 - 5 - 50, 100, 50));
}

TEST_F(LayoutTest, AParentResizeMovesAndStretchesItsChildren) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas->transform(), 0, 0, 200, 100);
    auto* fill =
        dynamic_cast<RectTransform*>(SceneObject::CreateWith<RectTransform>("Fill", panel)->transform());
    fill->SetAnchorMin(Vector2::zero);
    fill->SetAnchorMax(Vector2::one);
    fill->SetSizeDelta(Vector2::zero);
    auto* corner =
        dynamic_cast<RectTransform*>(SceneObject::CreateWith<RectTransform>("Corner", panel)->transform());
    // Pinned to the panel's upper right with its middle on that point, hence 300 - 5 = 295 and 200
    // - 5 = 195 after the resize.
    corner->SetAnchorMin(Vector2::one);
    corner->SetAnchorMax(Vector2::one);
    corner->SetSizeDelta(Vector2(10, 10));

    // The panel alone is written to; both children must follow without a call of their own and
    // without a frame in between.
    panel->SetSizeDelta(Vector2(300, 200));
    ExpectRect(ScreenRectOf(*fill), Rect(0, 0, 300, 200));
    ExpectRect(ScreenRectOf(*corner), Rect(295, 195, 10, 10));
}

TEST_F(LayoutTest, PlainTransformWritesReadBackAsAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("R", canvas->transform(), 10, 10, 50, 50);
    // At scale 1, with anchor and pivot at the canvas's lower left, a world position and an
    // anchored position are the same numbers.
    rt->SetPosition(Vector3(100, 200, 0));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(100, 200));
    rt->SetLocalPosition(rt->localPosition() + Vector3(5, 0, 0));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(105, 200));
    // Resizing works the position out again. It must start from the values written through the
    // plain transform, not go back to the original 10,10.
    rt->SetSizeDelta(Vector2(60, 60));
    ExpectRect(ScreenRectOf(*rt), Rect(105, 200, 60, 60));
}

TEST_F(LayoutTest, ScaleAndZRotationCountForHitsAndCorners) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton("Spin", canvas->transform(), 130, 270, 100, 100, &clicks);
    auto* rt = dynamic_cast<RectTransform*>(button->transform());
    rt->SetPivot(Vector2(0.5f, 0.5f));
    // The new pivot would shift the button, so the position moves to its old centre: 130 + 50 =
    // 180 and 270 + 50 = 320.
    rt->SetAnchoredPosition(Vector2(180, 320));
    rt->SetLocalScale(Vector3(2, 0.5f, 1));
    // Scaled about the centre: 100 * 2 = 200 wide and 100 * 0.5 = 50 high, so it spans 80 to 280
    // and 295 to 345.
    ExpectRect(ScreenRectOf(*rt), Rect(80, 295, 200, 50));
    Tap(90, 320);
    EXPECT_EQ(clicks, 1);
    // Inside the unscaled square, which reached up to 370, but above the squashed one, so it must
    // miss.
    Tap(180, 360);
    EXPECT_EQ(clicks, 1);

    rt->SetLocalEulerAngles(Vector3(0, 0, 90));
    // A quarter turn swaps the sides: now 155 to 205 across and 220 to 420 up. The tap at 410
    // hits, and the one at 90,320, which hit before, misses.
    ExpectRect(ScreenRectOf(*rt), Rect(155, 220, 50, 200));
    Tap(180, 410);
    EXPECT_EQ(clicks, 2);
    Tap(90, 320);
    EXPECT_EQ(clicks, 2);
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenAndTheFitterGrowsTheContent) {
    Canvas* canvas = MakeCanvas();
    RectTransform* content = MakeRect("Content", canvas->transform(), 0, 0, 200, 10);
    // The pivot is the top edge, fixed at y 600, so the content grows downwards when the fitter
    // changes its height.
    content->SetPivot(Vector2(0, 1));
    content->SetAnchoredPosition(Vector2(0, 600));
    auto* group = content->sceneObject()->AddComponent<ColumnLayout>();
    group->padding = {5, 5, 10, 10};
    group->spacing = 4;
    group->childForceExpandHeight = false;
    // Lets the group set the widths: 200 less 5 on each side makes 190, in place of the items' own
    // 50.
    group->childControlWidth = true;
    content->sceneObject()->AddComponent<FitToContent>()->verticalFit =
        FitToContent::FitMode::PreferredSize;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i) items.push_back(MakeRect("Item" + std::to_string(i), content, 0, 0, 50, 30));
    auto* hidden = MakeRect("Hidden", content, 0, 0, 50, 30);
    // Inactive children take no room. If this one counted, the height would be 30 + 4 = 34 more.
    hidden->sceneObject()->SetActive(false);
    // Groups and fitters do their work during a frame, so nothing is measured before it.
    Frames(1);

    // 10 + 90 + 8 + 10 = 118: three items and the two gaps between them, with no gap before the
    // first or after the last.
    EXPECT_NEAR(content->rect().height, 10 + 30 * 3 + 4 * 2 + 10, 1e-3f);
    ExpectRect(ScreenRectOf(*items[0]), Rect(5, 600 - 10 - 30, 190, 30));
    ExpectRect(ScreenRectOf(*items[2]), Rect(5, 600 - 10 - 30 * 3 - 8, 190, 30));
}

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
    Canvas* canvas = MakeCanvas();
    RectTransform* grid = MakeRect("Grid", canvas->transform(), 0, 0, 230, 300);
    auto* layout = grid->sceneObject()->AddComponent<GridLayout>();
    // Replaces the children's own 1x1 size. Inside the padding 220 is left; two columns need 100 +
    // 10 + 100 = 210 and three would need 320, so rows hold two cells.
    layout->cellSize = Vector2(100, 50);
    layout->spacing = Vector2(10, 10);
    layout->padding = {5, 5, 5, 5};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), grid, 0, 0, 1, 1));
    Frames(1);
    ExpectRect(ScreenRectOf(*cells[0]), Rect(5, 300 - 5 - 50, 100, 50));
    ExpectRect(ScreenRectOf(*cells[1]), Rect(115, 300 - 5 - 50, 100, 50));
    // The fifth cell opens the third row: back at x 5, below two full rows and two gaps, at 300 -
    // 5 - 150 - 20 = 125.
    ExpectRect(ScreenRectOf(*cells[4]), Rect(5, 300 - 5 - 50 * 3 - 20, 100, 50));
}

}  // namespace
