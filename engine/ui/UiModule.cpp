/*
 * Hooks layout, pointer handling and painting of canvases into the frame, and turns a scripted
 * press into a queued click. Layout runs before the events and again before painting, so hit tests
 * meet current rectangles and the picture shows what handlers changed in between. A scripted press
 * passes through the event system's queue rather than calling the handler directly.
 */
#include "engine/ui/UiModule.h"

#include <string>

#include "engine/core/Frame.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/runner/Script.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerDispatch.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Interactable.h"

namespace engine {
namespace {

// Canvases paint over the world and under full-screen service overlays.
constexpr int kOverlayOrder = 0;

}  // namespace

void UiModule::Install() {
    Frame::AddHook(FrameHook::UiEvents, [] { Step(); });
    ScriptHandlers::SetPress([](std::string_view name) { return PressByName(name); });
    Renderer::AddOverlay(kOverlayOrder, [](Painter& painter) { Draw(painter); });
}

// Canvas sizes come first, because the layout groups arrange rectangles that depend on them.
void UiModule::Layout() {
    for (Canvas* canvas : Canvas::SortedRoots()) canvas->UpdateScreenLayout();
    LayoutPass::RebuildAll();
}

void UiModule::Step() {
    Layout();
    EventSystem::ProcessFrame();
}

void UiModule::Draw(Painter& painter) {
    Layout();
    CanvasDrawer::DrawAll(painter);
}

// Takes the first active match that handles clicks and passes over namesakes that do not, such as
// a label sharing its button's name. `named` only selects the error text.
bool UiModule::PressByName(std::string_view name) {
    bool named = false;
    SceneObject* target = nullptr;
    for (const auto& object : World::Objects()) {
        SceneObject* go = object.get();
        if (!go || go->IsDestroyRequested() || !go->activeInHierarchy() || go->name != name) continue;
        named = true;
        if (PointerDispatch::CanHandle<PointerClickHandler>(go)) {
            target = go;
            break;
        }
    }
    if (!target) {
        Log::Error("Script: cannot press \"" + std::string(name) +
                   "\": " + (named ? "it has no button" : "no active object has that name"));
        return false;
    }
    // A click handler without an Interactable component has no such state to check and is
    // accepted.
    if (const auto* selectable = target->GetComponent<Interactable>();
        selectable && !selectable->IsInteractable()) {
        Log::Error("Script: cannot press \"" + std::string(name) + "\": it is not interactable");
        return false;
    }
    EventSystem::QueueClick(target);
    return true;
}

}  // namespace engine
