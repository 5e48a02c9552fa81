// Per-frame cost of the UI event step with 500 widgets on screen: layout, and routing a held,
// moving pointer (a raycast through every widget and its events), against an idle frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace {

constexpr int kWidgets = 500;

RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    auto* rt = dynamic_cast<RectTransform*>(SceneObject::CreateWith<RectTransform>(name, parent)->transform());
    rt->SetAnchorMin(Vector2::zero);
    rt->SetAnchorMax(Vector2::zero);
    rt->SetPivot(Vector2::zero);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// 500 buttons (each with an image and a label) in 10 panels over a full-screen canvas.
void BuildScene() {
    Frame::ResetWorld();
    Screen::SetSize(360, 640);
    Frame::AddHook(
        FrameHook::Input, [] { Input::BeginFrame(); }, -100);
    UiModule::Install();
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    SceneObject* root = SceneObject::CreateWith<RectTransform>("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScale>();
    root->AddComponent<UiRaycaster>();
    for (int p = 0; p < 10; ++p) {
        RectTransform* panel =
            MakeRect("Panel", root->transform(), {0, 64.0f * static_cast<float>(p)}, {360, 64});
        for (int i = 0; i < kWidgets / 10; ++i) {
            const float x = 7.2f * static_cast<float>(i);
            RectTransform* rt = MakeRect("Button", panel, {x, 0}, {7, 60});
            rt->sceneObject()->AddComponent<Image>();
            rt->sceneObject()->AddComponent<Button>()->onClick.AddListener([] {});
            RectTransform* label = MakeRect("Label", rt, {0, 0}, {7, 60});
            label->sceneObject()->AddComponent<Text>()->raycastTarget = false;
        }
    }
    Frame::Run(1.0f / 60.0f);
}

}  // namespace

static void BM_UiFrameIdle500Widgets(benchmark::State& state) {
    BuildScene();
    for (auto _ : state) Frame::Run(1.0f / 60.0f);
    state.counters["widgets"] = kWidgets;
    Frame::ResetWorld();
}
BENCHMARK(BM_UiFrameIdle500Widgets)->Unit(benchmark::kMicrosecond);

static void BM_UiFrameDragging500Widgets(benchmark::State& state) {
    BuildScene();
    // A pointer held down at the bottom left (the deepest raycast: the first widget is last in
    // hit order) and moving a little every frame.
    Input::FeedPointerDown(0, {1, 1});
    Frame::Run(1.0f / 60.0f);
    float x = 1;
    for (auto _ : state) {
        x = x > 5 ? 1 : x + 0.5f;
        Input::FeedPointerMove(0, {x, 1});
        Frame::Run(1.0f / 60.0f);
    }
    Input::FeedPointerUp(0, {x, 1});
    Frame::Run(1.0f / 60.0f);
    state.counters["widgets"] = kWidgets;
    Frame::ResetWorld();
}
BENCHMARK(BM_UiFrameDragging500Widgets)->Unit(benchmark::kMicrosecond);

static void BM_UiTapThrough500Widgets(benchmark::State& state) {
    BuildScene();
    for (auto _ : state) {
        Input::FeedPointerDown(0, {1, 1});
        Frame::Run(1.0f / 60.0f);
        Input::FeedPointerUp(0, {1, 1});
        Frame::Run(1.0f / 60.0f);
    }
    state.counters["widgets"] = kWidgets;
    Frame::ResetWorld();
}
BENCHMARK(BM_UiTapThrough500Widgets)->Unit(benchmark::kMicrosecond);
