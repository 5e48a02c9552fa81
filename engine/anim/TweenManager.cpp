/*
 * Keeps the list of running tweens and the component that advances it. Register makes the manager
 * object when there is none and appends the tween; each frame the manager's OnFrame runs
 * AdvanceAll, which also removes killed tweens. The list is static state outside the component, so
 * a manager that has been replaced must leave it alone.
 */
#include "engine/anim/TweenManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct TweenState {
    std::vector<std::shared_ptr<detail::TweenCore>> tweens;
    Ref<TweenManager> manager;
};

TweenState& S() {
    static TweenState state;
    [[maybe_unused]] static const bool registered = Statics::Register(&state, [] {
        state.tweens.clear();
        state.manager.reset();
    });
    return state;
}

void EnsureManager() {
    auto& s = S();
    // A manager about to be destroyed counts as gone, so a tween made in between gets a new one.
    if (s.manager.get() != nullptr && !s.manager->IsDestroyRequested()) return;
    SceneObject* object = SceneObject::Create(TweenManager::kObjectName);
    KeepAcrossScenes(object);
    s.manager = object->AddComponent<TweenManager>();
}

}  // namespace

void TweenManager::Register(std::shared_ptr<detail::TweenCore> core) {
    if (!core) return;
    EnsureManager();
    S().tweens.push_back(std::move(core));
}

SceneObject* TweenManager::ManagerObject() {
    TweenManager* manager = S().manager.get();
    return manager && !manager->IsDestroyRequested() ? manager->sceneObject() : nullptr;
}

std::vector<Tween> TweenManager::ActiveTweens() {
    std::vector<Tween> out;
    for (const auto& core : S().tweens) {
        Tween t(core);
        if (t.IsActive()) out.push_back(t);
    }
    return out;
}

void TweenManager::AdvanceAll() {
    auto& tweens = S().tweens;
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Tweens made by a callback during this pass start with the next frame.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count && i < tweens.size(); ++i) {
        // This copy keeps the core alive if a callback clears or regrows the list during the call.
        const auto core = tweens[i];
        core->Advance(core->unscaled ? unscaled : scaled);
    }
    // Removal waits until the pass is over so the indices above stay valid. Tweens whose target
    // went away after their own step are killed here, with their onKill.
    std::erase_if(S().tweens, [](const auto& core) {
        if (core->TargetLost()) core->KillNow();
        return core->killed;
    });
}

int TweenManager::KillAllSilently() {
    auto tweens = std::move(S().tweens);
    S().tweens.clear();
    int live = 0;
    for (const auto& core : tweens) {
        if (core->killed) continue;
        ++live;
        core->onKill = nullptr;
        core->KillNow();
    }
    return live;
}

void TweenManager::OnFrame() {
    if (S().manager.get() != this) return;
    AdvanceAll();
}

void TweenManager::OnDestroyed() {
    TweenManager* current = S().manager.get();
    // When an old manager is destroyed after its successor was made, the tweens belong to the
    // successor.
    if (current != nullptr && current != this) return;
    KillAllSilently();
    S().manager.reset();
}

}  // namespace engine
