// Pointers beyond the left press: a free cursor hovering with no button held, the right button's
// presses and clicks with their counts, and 3D objects reached through a physics raycaster.
#include <gtest/gtest.h>

#include "engine/input/Cursor.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Records "<object>:<event>:<button>:<click count>" for presses and clicks, "<object>:<event>" else.
class ClickRecorder : public Component,
                      public PointerDownHandler,
                      public PointerClickHandler,
                      public PointerEnterHandler,
                      public PointerExitHandler {
  public:
    explicit ClickRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData& data) override { Note("down", &data); }
    void OnPointerClick(PointerEventData& data) override { Note("click", &data); }
    void OnPointerEnter(PointerEventData&) override { Note("enter", nullptr); }
    void OnPointerExit(PointerEventData&) override { Note("exit", nullptr); }

  private:
    void Note(const char* what, const PointerEventData* data) {
        std::string line = sceneObject()->name + ":" + what;
        if (data) {
            line += data->button == PointerEventData::InputButton::Right ? ":right:" : ":left:";
            line += std::to_string(data->clickCount);
        }
        log_->push_back(line);
    }
    std::vector<std::string>* log_;
};

class PointerReachTest : public ui_test::UiTest {
  protected:
    PointerReachTest() {
        Cursor::Reset();
        canvas_ = MakeCanvas();
        MakeImage("Cell", canvas_->transform(), 100, 100, 50, 50)
            ->sceneObject()
            ->AddComponent<ClickRecorder>(&events_);
    }
    ~PointerReachTest() override { Cursor::Reset(); }

    EventSystem* System() { return EventSystem::current(); }
    void RightClick() {
        Input::FeedMouseButton(1, true);
        Frames(1);
        Input::FeedMouseButton(1, false);
        Frames(1);
    }

    Canvas* canvas_ = nullptr;
};

TEST_F(PointerReachTest, AFreeCursorEntersAndLeavesWithNoButtonHeldWhenAsked) {
    Frames(1);
    ASSERT_NE(System(), nullptr);
    Move(0, 120, 120);
    Frames(1);
    EXPECT_TRUE(events_.empty()) << "off by default: a lifted finger hovers nothing";

    System()->freeCursorHover = true;
    Frames(1);
    EXPECT_EQ(events_, (std::vector<std::string>{"Cell:enter"}));
    EXPECT_TRUE(System()->IsPointerOverUi());
    Move(0, 300, 300);
    Frames(1);
    EXPECT_EQ(events_.back(), "Cell:exit");

    // A locked or hidden cursor hovers nothing: the hover ends when the cursor is taken.
    Move(0, 120, 120);
    Frames(1);
    EXPECT_EQ(events_.back(), "Cell:enter");
    Cursor::SetLockState(CursorLockMode::Locked);
    Frames(1);
    EXPECT_EQ(events_.back(), "Cell:exit");
    const std::size_t seen = events_.size();
    Frames(2);
    EXPECT_EQ(events_.size(), seen);
}

TEST_F(PointerReachTest, TheRightButtonPressesAndClicksAndCountsItsClicks) {
    Move(0, 120, 120);
    Frames(1);
    RightClick();
    Frames(2);
    RightClick();
    EXPECT_EQ(events_, (std::vector<std::string>{"Cell:down:right:1", "Cell:click:right:1",
                                                 "Cell:down:right:2", "Cell:click:right:2"}));

    // Past the multi-click time the count starts again; the left button counts on its own.
    events_.clear();
    Frames(30);
    RightClick();
    Tap(120, 120);
    Frames(1);
    Tap(120, 120);
    EXPECT_EQ(events_,
              (std::vector<std::string>{"Cell:down:right:1", "Cell:click:right:1", "Cell:enter",
                                        "Cell:down:left:1", "Cell:click:left:1", "Cell:exit", "Cell:enter",
                                        "Cell:down:left:2", "Cell:click:left:2", "Cell:exit"}));

    // A right press released off the object is no click.
    events_.clear();
    Frames(30);
    Input::FeedMouseButton(1, true);
    Frames(1);
    Move(0, 300, 300);
    Input::FeedMouseButton(1, false);
    Frames(2);
    EXPECT_EQ(events_, (std::vector<std::string>{"Cell:down:right:1"}));
}

TEST_F(PointerReachTest, APhysicsRaycasterGivesPointerEventsTo3DObjectsTheUiDoesNotCover) {
    SceneObject* eye = SceneObject::Create("Eye");
    eye->transform()->SetPosition({0, 0, -5});
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographic = false;
    auto* raycaster = eye->AddComponent<PhysicsRaycaster>();
    SceneObject* crate = SceneObject::Create("Crate");
    crate->AddComponent<BoxCollider>(Vector3(2, 2, 2));
    crate->AddComponent<ClickRecorder>(&events_);
    SceneObject* ghost = SceneObject::Create("Ghost");
    ghost->transform()->SetPosition({0, 0, -2});
    ghost->AddComponent<BoxCollider>(Vector3(3, 3, 0.2f))->SetIsTrigger(true);
    Frames(1);

    // Screen centre: the crate, through the trigger in front of it.
    Tap(180, 320);
    EXPECT_EQ(events_, (std::vector<std::string>{"Crate:enter", "Crate:down:left:1", "Crate:click:left:1",
                                                 "Crate:exit"}));
    EXPECT_FALSE(System()->IsPointerOverUi());

    // A UI image over the crate takes the pointer instead.
    events_.clear();
    MakeImage("Cover", canvas_->transform(), 150, 290, 60, 60)
        ->sceneObject()
        ->AddComponent<ClickRecorder>(&events_);
    Frames(1);
    Tap(180, 320);
    EXPECT_EQ(events_[1], "Cover:down:left:1");

    // Beyond its distance, or on a layer it does not hit, the crate is out of reach.
    events_.clear();
    engine::Destroy(SceneObject::Find("Cover"));
    Frames(1);
    raycaster->maxDistance = 3;
    Tap(180, 320);
    EXPECT_TRUE(events_.empty());
    raycaster->maxDistance = 100;
    raycaster->eventMask = 1 << 3;
    Tap(180, 320);
    EXPECT_TRUE(events_.empty());
}

}  // namespace
