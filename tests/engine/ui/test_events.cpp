// Pointer routing: the topmost target takes the pointer, a pressed control keeps it, drags start
// past the threshold, several pointers at once, and nothing reaches a control deactivated earlier
// in the same frame.
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class EventsTest : public ui_test::UiTest {};

TEST_F(EventsTest, AClickOnOverlappingButtonsReachesOnlyTheTopOne) {
    Canvas* canvas = MakeCanvas();
    int below = 0;
    int above = 0;
    // The two squares share the area from 150 to 200 on both axes. The tap at 175 lies in both and
    // goes to the later sibling; the one at 120 lies in Below alone.
    MakeButton("Below", canvas->transform(), 100, 100, 100, 100, &below);
    MakeButton("Above", canvas->transform(), 150, 150, 100, 100, &above);
    Tap(175, 175);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Tap(120, 120);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);
}

TEST_F(EventsTest, AHigherSortingOrderCanvasIsOnTopWhateverItsCreationOrder) {
    // Made first but with the higher order, so a search that ranked canvases by creation would
    // pick the wrong button.
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* bottom = MakeCanvas("Bottom", 0);
    int onTop = 0;
    int onBottom = 0;
    MakeButton("OnTop", top->transform(), 100, 100, 100, 100, &onTop);
    MakeButton("OnBottom", bottom->transform(), 100, 100, 100, 100, &onBottom);
    Tap(150, 150);
    EXPECT_EQ(onTop, 1);
    EXPECT_EQ(onBottom, 0);

    // A disabled canvas must drop out of the search altogether, so the same tap now falls through
    // to the lower one.
    top->SetEnabled(false);
    Tap(150, 150);
    EXPECT_EQ(onBottom, 1);
}

TEST_F(EventsTest, ACapturedPointerSendsItsUpToThePressedControlAndDoesNotClick) {
    Canvas* canvas = MakeCanvas();
    MakeImage("A", canvas->transform(), 0, 0, 100, 100)
        ->sceneObject()
        ->AddComponent<ui_test::EventRecorder>(&events_);
    MakeImage("B", canvas->transform(), 200, 0, 100, 100)
        ->sceneObject()
        ->AddComponent<ui_test::EventRecorder>(&events_);
    // Each step gets a frame of its own, which fixes the expected order: hover changes come before
    // drag events, and the release is told before the end of the drag. B sees the pointer enter
    // and leave but gets neither a down nor an up, and A gets no click.
    Down(0, 50, 50);
    Frames(1);
    Move(0, 250, 50);
    Frames(1);
    Up(0, 250, 50);
    Frames(1);
    // The recorder also drags, so moving past the threshold begins a drag on A, which keeps it.
    EXPECT_THAT(events_, ElementsAre("A:enter", "A:down", "A:exit", "B:enter", "A:begindrag", "A:drag",
                                     "A:up", "A:enddrag", "B:exit"));
}

TEST_F(EventsTest, AButtonPressedAndReleasedElsewhereDoesNotClick) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton("Play", canvas->transform(), 0, 0, 100, 100, &clicks);
    Down(0, 50, 50);
    Frames(1);
    EXPECT_EQ(button->currentSelectionState(), Interactable::SelectionState::Pressed);
    Move(0, 250, 300);
    Frames(1);
    // The pointer is still down here. Leaving the button is enough to lose the pressed look,
    // before any release.
    EXPECT_EQ(button->currentSelectionState(), Interactable::SelectionState::Normal);
    Up(0, 250, 300);
    Frames(1);
    EXPECT_EQ(clicks, 0);

    // Sliding off and back on before the release still clicks.
    Down(0, 50, 50);
    Frames(1);
    Move(0, 250, 300);
    Frames(1);
    // The press still belongs to the button while the pointer is away, so coming back restores the
    // click. The detour is longer than the move that began a drag on the recorder above, yet it
    // does not cancel the click. The final count of 1 covers both halves of the test.
    Move(0, 60, 60);
    Frames(1);
    Up(0, 60, 60);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, NotInteractableButtonsAndGroupsTakeNoClicks) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton("Play", canvas->transform(), 0, 0, 100, 100, &clicks);
    button->interactable = false;
    Tap(50, 50);
    EXPECT_EQ(clicks, 0);
    // The button's own flag goes back on before the group's goes off, so that the next refused tap
    // can be blamed on the group alone.
    button->interactable = true;
    // Sits on the canvas object, so it reaches the button as a parent's setting and not as its
    // own.
    auto* group = canvas->sceneObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(50, 50);
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Tap(50, 50);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, GroupsThatDoNotBlockAndNonTargetsLetPointersThrough) {
    Canvas* canvas = MakeCanvas();
    int below = 0;
    int cover = 0;
    MakeButton("Below", canvas->transform(), 0, 0, 100, 100, &below);
    // Same rectangle and later sibling, so Cover would take the tap if its group did not let
    // pointers through.
    Button* coverButton = MakeButton("Cover", canvas->transform(), 0, 0, 100, 100, &cover);
    coverButton->sceneObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap(50, 50);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(cover, 0);

    // Removes the first cover, leaving the label as the one thing in front of Below.
    Destroy(coverButton->sceneObject());
    Image* label = MakeImage("Label", canvas->transform(), 0, 0, 100, 100);
    // The image stays active and enabled; this flag by itself takes it out of the pointer search.
    label->raycastTarget = false;
    Tap(50, 50);
    EXPECT_EQ(below, 2);
}

TEST_F(EventsTest, TwoPointersClickTwoButtonsInTheSameFrames) {
    Canvas* canvas = MakeCanvas();
    int left = 0;
    int right = 0;
    MakeButton("Left", canvas->transform(), 0, 0, 100, 100, &left);
    MakeButton("Right", canvas->transform(), 200, 0, 100, 100, &right);
    // Both presses arrive before one frame, so the two pointers have to be tracked by id and not
    // as one shared press.
    Down(0, 50, 50);
    Down(1, 250, 50);
    Frames(1);
    EventSystem* system = EventSystem::current();
    EXPECT_TRUE(system->IsPointerOverUi(0));
    EXPECT_TRUE(system->IsPointerOverUi(1));
    // Released in the opposite order to the presses. Right clicks while pointer 0 is still holding
    // Left, whose count must stay at 0 until its own release.
    Up(1, 250, 50);
    Frames(1);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
    Up(0, 50, 50);
    Frames(1);
    EXPECT_EQ(left, 1);
}

TEST_F(EventsTest, AControlDeactivatedEarlierInTheFrameGetsNothing) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", canvas->transform(), 0, 0, 360, 640);
    int first = 0;
    int second = 0;
    Button* close = MakeButton("Close", panel, 0, 0, 100, 100, &first);
    // Hides the panel that holds both buttons from inside the click itself, while the other
    // pointer's release is still waiting in the same frame.
    close->onClick.AddListener([panel] { panel->sceneObject()->SetActive(false); });
    MakeButton("Buy", panel, 200, 0, 100, 100, &second);
    Down(0, 50, 50);
    Down(1, 250, 50);
    Frames(1);
    // Pointer 0 is handled first: Close clicks and the panel goes inactive. Pointer 1's release
    // then finds Buy inactive and must not click, although it was pressed properly a frame
    // earlier.
    Up(0, 50, 50);
    Up(1, 250, 50);
    Frames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // Scripted presses queued for one frame: the first hides the second.
    panel->sceneObject()->SetActive(true);
    // Both calls succeed because both buttons are active when they are queued. The state has to be
    // looked at again when the queue runs, or Buy would click after Close has hidden it.
    EXPECT_TRUE(UiModule::PressByName("Close"));
    EXPECT_TRUE(UiModule::PressByName("Buy"));
    Frames(1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

TEST_F(EventsTest, PointerOverUiIsReportedOnlyOverGraphics) {
    Canvas* canvas = MakeCanvas();
    MakeButton("Play", canvas->transform(), 0, 0, 100, 100);
    Down(0, 50, 50);
    Frames(1);
    // Asked with the pointer held down and after a frame, since the answer comes from what that
    // frame found under the pointer.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverUi());
    EXPECT_TRUE(EventSystem::current()->IsPointerOverUi(0));
    Up(0, 50, 50);
    Frames(1);
    // Inside the canvas but on no graphic: the canvas's own area does not count as UI.
    Down(0, 200, 300);
    Frames(1);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverUi());
    Up(0, 200, 300);
    Frames(1);
}

TEST_F(EventsTest, SwallowedInputReleasesHeldControlsWithoutAClick) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton("Play", canvas->transform(), 0, 0, 100, 100, &clicks);
    Down(0, 50, 50);
    Frames(1);
    // Takes effect at the next frame, which lets go of the button although the finger has not been
    // lifted.
    Input::SetSwallowed(true);
    Frames(1);
    EXPECT_EQ(button->currentSelectionState(), Interactable::SelectionState::Normal);
    Up(0, 50, 50);
    Frames(1);
    // One more frame after input returns, to show that the release made meanwhile is not delivered
    // late as a click.
    Input::SetSwallowed(false);
    Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventsTest, WithoutAnEventSystemCanvasesTakeNoPointersAndSaySoOnce) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton("Play", canvas->transform(), 0, 0, 100, 100, &clicks);
    // Removed at once, so the first tap already runs without it.
    DestroyImmediate(EventSystem::current()->sceneObject());
    Tap(50, 50);
    // The second tap is there for the log: several more frames without an event system must not
    // repeat the message, and the count is compared with exactly 1.
    Tap(50, 50);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log_.Count("UI: the scene has no EventSystem, so its canvases take no pointers"), 1);
}

TEST_F(EventsTest, ScriptPressClicksTheNamedButtonAndRefusesOthers) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton("buttonPlay", canvas->transform(), 0, 0, 100, 100, &clicks);
    MakeImage("JustAnImage", canvas->transform(), 200, 0, 50, 50);
    EXPECT_TRUE(ScriptHandlers::Press("buttonPlay"));
    // True means accepted, not done. The click is queued and happens in the next frame.
    EXPECT_EQ(clicks, 0);
    Frames(1);
    EXPECT_EQ(clicks, 1);

    // From here on each refusal has its own cause, and the message is matched word for word, so
    // rewording it breaks this test.
    EXPECT_FALSE(ScriptHandlers::Press("missing"));
    EXPECT_TRUE(log_.Contains("Script: cannot press \"missing\": no active object has that name"));
    EXPECT_FALSE(ScriptHandlers::Press("JustAnImage"));
    EXPECT_TRUE(log_.Contains("Script: cannot press \"JustAnImage\": it has no button"));
    button->interactable = false;
    EXPECT_FALSE(ScriptHandlers::Press("buttonPlay"));
    EXPECT_TRUE(log_.Contains("Script: cannot press \"buttonPlay\": it is not interactable"));
    button->sceneObject()->SetActive(false);
    EXPECT_FALSE(ScriptHandlers::Press("buttonPlay"));
    // Runs whatever might have been queued: a count still at 1 shows that no refused press slipped
    // through.
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, ButtonsWorkWhileTimeIsStopped) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton("Accept", canvas->transform(), 0, 0, 100, 100, &clicks);
    // Presses and releases must not depend on scaled time, as a pause menu stops it and still
    // needs its buttons.
    Time::SetTimeScale(0);
    Tap(50, 50);
    // The scale is global, so it is put back before the check.
    Time::SetTimeScale(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
