#pragma once
// Shared set-up for UI tests: a bare engine with input sampling, the renderer and the UI module
// installed, helpers that build canvases and controls at screen rectangles, pointer feeding, and a
// component that records every pointer event it gets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestApp.h"

namespace ui_test {

// Records "<object>:<event>" for every pointer event, into a list shared by the test.
class EventRecorder : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerClickHandler,
                      public engine::PointerEnterHandler,
                      public engine::PointerExitHandler,
                      public engine::BeginDragHandler,
                      public engine::DragHandler,
                      public engine::EndDragHandler {
  public:
    explicit EventRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("begindrag"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("enddrag"); }

  private:
    void Note(const char* what) { log_->push_back(sceneObject()->name + ":" + what); }
    std::vector<std::string>* log_;
};

class UiTest : public ::testing::Test {
  protected:
    UiTest();
    ~UiTest() override;

    // A screen-space canvas with a scaler (360x640 reference) and a raycaster; the first one also
    // makes the scene's event system.
    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
    // A rectangle at (x, y) from its parent's lower left corner, of size (w, h), pivot lower left.
    engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, float x, float y,
                                    float w, float h);
    engine::Image* MakeImage(const std::string& name, engine::Transform* parent, float x, float y, float w,
                             float h, engine::Color color = engine::Color::white);
    // An image with a button that counts its clicks into `clicks` (when given).
    engine::Button* MakeButton(const std::string& name, engine::Transform* parent, float x, float y, float w,
                               float h, int* clicks = nullptr);

    // Pointers in screen pixels from the lower left; each call is fed before the next frame.
    void Down(int id, float x, float y) { engine::Input::FeedPointerDown(id, {x, y}); }
    void Move(int id, float x, float y) { engine::Input::FeedPointerMove(id, {x, y}); }
    void Up(int id, float x, float y) { engine::Input::FeedPointerUp(id, {x, y}); }
    // Down in one frame, up in the next.
    void Tap(float x, float y, int id = 0);
    void Frames(int count = 1) { engine_.Frames(count); }

    testing_support::BareEngine engine_;
    engine::LogCapture log_;
    std::vector<std::string> events_;
};

}  // namespace ui_test
