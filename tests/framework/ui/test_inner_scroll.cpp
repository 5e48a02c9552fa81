// A horizontal list inside a vertical page, dragged with a finger: the first movement of each drag
// decides which of the two scrolls.
#include "framework/KVXInnerScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// The page scrolls only vertically and the list only horizontally, so each test can tell from the
// two content positions which of them took the drag.
class InnerScrollTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        Canvas* canvas = MakeCanvas();
        // The page: a 300x400 view at (30, 100) over 300x1200 of content.
        RectTransform* page = MakeRect("Page", canvas->transform(), 30, 100, 300, 400);
        page->sceneObject()->AddComponent<Image>()->color = Color::gray;
        outer = page->sceneObject()->AddComponent<ScrollRect>();
        outer->horizontal = false;
        // Without inertia the content stops at the release, so the positions can be compared with
        // exact distances.
        outer->inertia = false;
        RectTransform* pageContent = TopLeftContent("PageContent", page, 300, 1200);
        outer->viewport = page;
        outer->content = pageContent;
        // The list: a 300x100 strip near the page's top over 900 of content.
        RectTransform* strip = MakeRect("List", pageContent, 0, -150, 300, 100);
        // The anchors and pivot are moved to the top left corner, which changes what the position
        // is measured from, so it is set again afterwards. The strip then lies 150 to 250 below
        // the top of the page's content.
        strip->SetAnchorMin(Vector2(0, 1));
        strip->SetAnchorMax(Vector2(0, 1));
        strip->SetPivot(Vector2(0, 1));
        strip->SetAnchoredPosition(Vector2(0, -150));
        strip->sceneObject()->AddComponent<Image>()->color = Color::white;
        inner = strip->sceneObject()->AddComponent<KVXInnerScrollRect>();
        inner->vertical = false;
        inner->inertia = false;
        inner->viewport = strip;
        inner->content = TopLeftContent("ListContent", strip, 900, 100);
        Frames(1);
    }
    // Anchors and pivot in the top left corner make the resting position zero, so anchoredPosition
    // reads directly as the distance scrolled: y grows as the page moves up, and x falls as the
    // list moves left.
    RectTransform* TopLeftContent(const char* name, RectTransform* parent, float w, float h) {
        RectTransform* content = MakeRect(name, parent, 0, 0, w, h);
        content->SetAnchorMin(Vector2(0, 1));
        content->SetAnchorMax(Vector2(0, 1));
        content->SetPivot(Vector2(0, 1));
        content->SetAnchoredPosition(Vector2::zero);
        return content;
    }
    // A drag on the list: press, the first movement by (dx, dy) (where the drag begins), then the
    // same again, release.
    void Drag(float dx, float dy) {
        // This is the middle of the strip: x runs from 30 to 330 and y from 250 to 350.
        const float x = 180, y = 300;
        Down(0, x, y);
        Frames(1);
        // This movement only begins the drag and picks who scrolls. The content follows from the
        // next one, so Drag(-5, 20) moves the finger by 40 in y but the page by 20.
        Move(0, x + dx, y + dy);
        Frames(1);
        Move(0, x + 2 * dx, y + 2 * dy);
        Frames(1);
        Up(0, x + 2 * dx, y + 2 * dy);
        Frames(1);
    }
    Vector2 PagePosition() const { return outer->content->anchoredPosition(); }
    Vector2 ListPosition() const { return inner->content->anchoredPosition(); }

    ScrollRect* outer = nullptr;
    KVXInnerScrollRect* inner = nullptr;
};

TEST_F(InnerScrollTest, TheListFindsThePageAroundIt) {
    // The test hasn't called FindParentScrollView yet, so the list has found the page by itself
    // during set-up.
    EXPECT_EQ(inner->outerScroll.get(), outer);
    EXPECT_EQ(inner->FindParentScrollView(), outer);
}

TEST_F(InnerScrollTest, AMostlyVerticalDragOnTheListScrollsThePage) {
    Drag(-5, 20);
    EXPECT_NEAR(PagePosition().y, 20, 1e-3f);
    EXPECT_EQ(ListPosition(), Vector2::zero);
    EXPECT_FALSE(inner->sendToOuter) << "cleared at the drag's end";
    EXPECT_FALSE(outer->dragging());
}

TEST_F(InnerScrollTest, AMostlyHorizontalDragScrollsTheList) {
    Drag(-20, 5);
    EXPECT_NEAR(ListPosition().x, -20, 1e-3f);
    EXPECT_EQ(PagePosition(), Vector2::zero);
    EXPECT_FALSE(inner->dragging());
}

TEST_F(InnerScrollTest, ATieCountsAsVertical) {
    // Both distances are 15. The list takes a drag only when the horizontal part is strictly
    // larger.
    Drag(-15, 15);
    EXPECT_NEAR(PagePosition().y, 15, 1e-3f);
    EXPECT_EQ(ListPosition(), Vector2::zero);
}

TEST_F(InnerScrollTest, TheFirstMovementDecidesForTheWholeDrag) {
    Down(0, 180, 300);
    Frames(1);
    Move(0, 180, 320);
    Frames(1);
    // This step is mostly horizontal, 60 left against 5 up, but the first one went straight up and
    // gave the drag to the page. The page moves by the 5 and the sideways part is lost.
    Move(0, 120, 325);
    Frames(1);
    Up(0, 120, 325);
    Frames(1);
    EXPECT_NEAR(PagePosition().y, 5, 1e-3f);
    EXPECT_EQ(ListPosition(), Vector2::zero);
}

TEST_F(InnerScrollTest, ARightButtonDragIsIgnored) {
    PointerEventData event;
    event.button = PointerEventData::InputButton::Right;
    event.pressPosition = Vector2(180, 300);
    event.position = Vector2(180, 340);
    // The handlers are called directly, with a movement of 40 straight up. The flags are checked
    // before OnEndDrag, since the end of a drag clears sendToOuter and would hide a wrong value.
    // OnEndDrag must also cope with a drag that was never begun.
    inner->OnBeginDrag(event);
    inner->OnDrag(event);
    EXPECT_FALSE(inner->enteringDrag);
    EXPECT_FALSE(inner->sendToOuter);
    inner->OnEndDrag(event);
    Frames(1);
    EXPECT_EQ(PagePosition(), Vector2::zero);
    EXPECT_EQ(ListPosition(), Vector2::zero);
    EXPECT_FALSE(outer->dragging());
    EXPECT_FALSE(inner->dragging());
}

}  // namespace
