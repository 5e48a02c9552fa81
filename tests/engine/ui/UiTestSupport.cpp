/*
 * Sets up a headless engine for UI tests and builds their objects at given positions. The helpers
 * build on one another: a button is an image with a Button added, and an image is a placed
 * rectangle with an Image added. Pointer input is fed first and handled when the next frame runs.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/render/Renderer.h"
#include "engine/runner/Options.h"

using namespace engine;

namespace ui_test {

UiTest::UiTest() {
    Screen::SetSize(360, 640);
    Frame::AddHook(
        FrameHook::Input, [] { Input::BeginFrame(); }, -100);
    AppOptions options;
    options.headless = true;
    Renderer::Install(options);
    UiModule::Install();
}

UiTest::~UiTest() {
    // The screen size is static, so a test that changed it must not hand it on to the next one.
    Screen::SetSize(360, 640);
}

Canvas* UiTest::MakeCanvas(const std::string& name, int sortingOrder) {
    if (!EventSystem::current()) SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    SceneObject* go = SceneObject::CreateWith<RectTransform>(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<CanvasScale>();
    go->AddComponent<UiRaycaster>();
    canvas->UpdateScreenLayout();
    return canvas;
}

RectTransform* UiTest::MakeRect(const std::string& name, Transform* parent, float x, float y, float w,
                                float h) {
    auto* rt = dynamic_cast<RectTransform*>(SceneObject::CreateWith<RectTransform>(name, parent)->transform());
    // With both anchors and the pivot at zero, the size delta is the size itself and the anchored
    // position is the offset from the parent's lower left corner.
    rt->SetAnchorMin(Vector2::zero);
    rt->SetAnchorMax(Vector2::zero);
    rt->SetPivot(Vector2::zero);
    rt->SetSizeDelta(Vector2(w, h));
    rt->SetAnchoredPosition(Vector2(x, y));
    return rt;
}

Image* UiTest::MakeImage(const std::string& name, Transform* parent, float x, float y, float w, float h,
                         Color color) {
    auto* image = MakeRect(name, parent, x, y, w, h)->sceneObject()->AddComponent<Image>();
    image->color = color;
    return image;
}

Button* UiTest::MakeButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                           int* clicks) {
    Image* image = MakeImage(name, parent, x, y, w, h);
    auto* button = image->sceneObject()->AddComponent<Button>();
    // The listener keeps the bare pointer, so the counter must live as long as the button can be
    // clicked.
    if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
}

void UiTest::Tap(float x, float y, int id) {
    Down(id, x, y);
    Frames(1);
    Up(id, x, y);
    // This last frame handles the release, so callers can check the result right after Tap.
    Frames(1);
}

}  // namespace ui_test
