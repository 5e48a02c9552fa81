// Controls: slider drags and values, scroll views dragged with inertia and edges, toggles in groups
// and the dropdown's list.
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// The slider covers x 80 to 280 on screen, so with the range 0 to 1 each pixel is worth 0.005.
class ControlsTest : public ui_test::UiTest {
  protected:
    // A 200-wide slider at (80, 300) with a fill and a handle, 0..1.
    Slider* MakeSlider(Canvas* canvas) {
        RectTransform* root = MakeRect("Slider", canvas->transform(), 80, 300, 200, 20);
        root->sceneObject()->AddComponent<Image>()->color = Color::gray;
        auto* slider = root->sceneObject()->AddComponent<Slider>();
        RectTransform* fillArea = MakeRect("Fill Area", root, 0, 0, 200, 20);
        // The fill has no size of its own, so the width that the tests measure comes from the
        // slider: at 0.4 of the range it is 80 of the 200 pixels.
        RectTransform* fill = MakeRect("Fill", fillArea, 0, 0, 0, 0);
        fill->sceneObject()->AddComponent<Image>()->color = Color::green;
        RectTransform* handleArea = MakeRect("Handle Slide Area", root, 0, 0, 200, 20);
        RectTransform* handle = MakeRect("Handle", handleArea, 0, 0, 20, 20);
        // With the pivot in the middle, the centre of the handle marks the value. At the maximum
        // it sits at x 280, the right end of the slider.
        handle->SetPivot(Vector2(0.5f, 0.5f));
        handle->SetSizeDelta(Vector2(20, 0));
        slider->targetGraphic = handle->sceneObject()->AddComponent<Image>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        return slider;
    }
};

TEST_F(ControlsTest, PressingAndDraggingASliderSetsItsValue) {
    Canvas* canvas = MakeCanvas();
    Slider* slider = MakeSlider(canvas);
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    // A press alone sets the value, without any drag: (130 - 80) / 200 = 0.25.
    Down(0, 130, 310);
    Frames(1);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    // Two more pixels add 0.01.
    Move(0, 132, 310);
    Frames(1);
    EXPECT_NEAR(slider->value(), 0.26f, 1e-4f);
    // The pointer is now beyond the right end and well above the slider. The drag still belongs to
    // the slider, and the value stops at 1.
    Move(0, 400, 500);
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    Up(0, 400, 500);
    Frames(1);
    // The press and the two moves each report a change. The release at the same place reports
    // none.
    ASSERT_EQ(changes.size(), 3u);
    const Rect fill = ScreenQuad::Of(*slider->fillRect()).bounds();
    EXPECT_NEAR(fill.width, 200, 1e-3f);
    EXPECT_NEAR(ScreenQuad::Of(*slider->handleRect()).center().x, 280, 1e-3f);
}

TEST_F(ControlsTest, SliderValuesClampRoundAndMoveTheFill) {
    Canvas* canvas = MakeCanvas();
    Slider* slider = MakeSlider(canvas);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    int notified = 0;
    slider->onValueChanged.AddListener([&](float) { ++notified; });
    // 3.6 is rounded to 4, and 4 of 10 makes the fill 80 of 200 pixels wide.
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);
    EXPECT_NEAR(ScreenQuad::Of(*slider->fillRect()).bounds().width, 80, 1e-3f);
    slider->SetValue(-5);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    slider->SetValueWithoutNotify(10);
    // The two calls of SetValue were reported, with 4 and then with -5 clamped to 0. The silent
    // set to 10 was not.
    EXPECT_EQ(notified, 2);
    // The value is 10 here, so the lower maximum pulls it down to 5, which is the full range
    // again.
    slider->SetMaxValue(5);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);

    slider->interactable = false;
    // If the slider reacted, this press would give (90 - 80) / 200 = 0.05 of 5, rounded to 0. The
    // value staying at 5 shows that the press was ignored.
    Down(0, 90, 310);
    Frames(1);
    Up(0, 90, 310);
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
}

class ScrollTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        Canvas* canvas = MakeCanvas();
        RectTransform* view = MakeRect("Scroll View", canvas->transform(), 80, 200, 200, 200);
        view->sceneObject()->AddComponent<Image>()->color = Color::gray;
        scroll = view->sceneObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        RectTransform* viewport = MakeRect("Viewport", view, 0, 0, 200, 200);
        viewport->sceneObject()->AddComponent<ClipRect>();
        // The content is 600 high in a viewport of 200, which leaves 400 to scroll.
        content = MakeRect("Content", viewport, 0, 0, 200, 600);
        // Anchors and pivot go to the top left, so an anchored y of 0 means scrolled to the top,
        // and a growing y moves the content up towards its end.
        content->SetAnchorMin(Vector2(0, 1));
        content->SetAnchorMax(Vector2(0, 1));
        content->SetPivot(Vector2(0, 1));
        content->SetAnchoredPosition(Vector2::zero);
        scroll->viewport = viewport;
        scroll->content = content;
        // Items are 90 high at steps of 100, with item 0 at the top. The view covers y 200 to 400
        // on screen, so before any scrolling item 0 spans 300 to 390, item 1 spans 200 to 290 and
        // item 2 spans 100 to 190.
        for (int i = 0; i < 6; ++i)
            MakeButton("Item" + std::to_string(i), content, 0, 500.0f - 100.0f * static_cast<float>(i), 200,
                       90, &clicks[i]);
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks[6] = {};
};

TEST_F(ScrollTest, DraggingMovesTheContentAndTakesTheClickFromTheItem) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    Down(0, 180, 350);
    Frames(1);
    // These 10 pixels only start the drag. The next move of 100 pixels is what shifts the content,
    // so it ends at 100 and not at 110.
    Move(0, 180, 360);
    Frames(1);
    Move(0, 180, 460);
    Frames(1);
    EXPECT_NEAR(content->anchoredPosition().y, 100, 1e-3f);
    // 100 of the 400 pixels are scrolled, and the position counts from 1 at the top: (400 - 100) /
    // 400 = 0.75.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);
    Up(0, 180, 460);
    Frames(1);
    EXPECT_EQ(clicks[0], 0);
    EXPECT_EQ(clicks[1], 0);
    // Inertia carries the content on after the release, slowing down.
    const float released = content->anchoredPosition().y;
    Frames(10);
    EXPECT_GT(content->anchoredPosition().y, released);
    Frames(300);
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
}

TEST_F(ScrollTest, ContentPulledPastTheEdgeSpringsBack) {
    // With inertia off, only the spring can move the content after the release.
    scroll->inertia = false;
    Down(0, 180, 350);
    Frames(1);
    Move(0, 180, 340);
    Frames(1);
    // The content is already at its top, so this pulls it 100 pixels past the edge. The two bounds
    // below show that it follows the pointer, but by less than the full distance.
    Move(0, 180, 240);
    Frames(1);
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -100.0f);
    Up(0, 180, 240);
    Frames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1.0f);
}

TEST_F(ScrollTest, NormalisedPositionsMoveTheContentAndClippedItemsTakeNoTaps) {
    // 0 is the lower end, where the content has moved up by its whole spare height, 600 - 200 =
    // 400.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    // Item 2 lies below the viewport, clipped away.
    Tap(180, 150);
    // The tap at y 150 falls inside item 2, which spans 100 to 190, so it is only the clipping
    // that keeps the click away.
    EXPECT_EQ(clicks[2], 0);
    Tap(180, 350);
    EXPECT_EQ(clicks[0], 1);
}

TEST_F(ControlsTest, TogglesFlipAndAGroupKeepsOneOn) {
    Canvas* canvas = MakeCanvas();
    auto* group = canvas->sceneObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        Image* image = MakeImage("T" + std::to_string(i), canvas->transform(), 100.0f * static_cast<float>(i),
                                 0, 90, 90);
        auto* toggle = image->sceneObject()->AddComponent<Toggle>();
        Image* check = MakeImage("Check", image->transform(), 20, 20, 50, 50, Color::black);
        // The check mark covers the point that the taps below use. Because it takes no raycasts,
        // the tap reaches the toggle's own image.
        check->raycastTarget = false;
        toggle->graphic = check;
        // Toggle 0 is switched on before it joins the group, and the listener is added last, so
        // none of this set-up shows up in the recorded changes.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        toggle->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(toggle);
    }
    Tap(150, 45);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    // The order matters as well: the toggle that goes off reports before the one that was tapped.
    EXPECT_EQ(changes, (std::vector<std::string>{"0 off", "1 on"}));
    // A toggle that is off hides its check mark through the alpha of the tint.
    EXPECT_FLOAT_EQ(toggles[0]->graphic->tint().a, 0.0f);
    EXPECT_FLOAT_EQ(toggles[1]->graphic->tint().a, 1.0f);
    // The only one on cannot be clicked off.
    Tap(150, 45);
    EXPECT_TRUE(toggles[1]->isOn());
    // With this set, the same tap that had no effect before may turn off the last toggle.
    group->allowSwitchOff = true;
    Tap(150, 45);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, ADropdownListChoosesAValueAndABlockerClosesIt) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("Quality", canvas->transform(), 80, 400, 200, 40);
    auto* dropdown = image->sceneObject()->AddComponent<Dropdown>();
    Text* caption = MakeRect("Label", image->transform(), 0, 0, 200, 40)->sceneObject()->AddComponent<Text>();
    dropdown->captionText = caption;
    dropdown->AddOptions(std::vector<std::string>{"Low", "Medium", "High"});
    // Adding options updates the caption at once, and the value starts at index 0.
    EXPECT_EQ(caption->text, "Low");
    std::vector<int> chosen;
    dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    Tap(180, 420);
    ASSERT_TRUE(dropdown->IsExpanded());
    // Items are 36 high under the dropdown: the third spans y 292..328.
    Tap(180, 310);
    EXPECT_FALSE(dropdown->IsExpanded());
    // Values are indexes from 0, so the third item is 2. Choosing it also closes the list and
    // reports one change.
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text, "High");
    EXPECT_EQ(chosen, std::vector<int>{2});

    Tap(180, 420);
    ASSERT_TRUE(dropdown->IsExpanded());
    // This point lies outside both the dropdown and its list, so the tap closes the list and
    // leaves the value as it was.
    Tap(10, 600);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    // 7 is past the last option, so the value is held at the last index, 2.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->ClearOptions();
    EXPECT_EQ(caption->text, "");
    // With no options left, any requested index comes out as 0.
    dropdown->SetValue(1);
    EXPECT_EQ(dropdown->value(), 0);
}

}  // namespace
