/*
 * Owns the scene objects and drives their components through creation, enabling, starting, frame
 * updates and destruction. Objects and non-transform components sit in two lists, with one map
 * giving their positions; removal leaves a null slot that Compact later squeezes out. Hooks may
 * add or remove things in the middle of a loop, so loops go by index, and lists kept across hooks
 * hold Refs that are checked again before use. Destroy only queues or schedules a target,
 * ProcessDelayedDestroys queues those that fall due, and ProcessDestroys carries out the removal.
 * All state is static and has no locking, so calls must not run concurrently.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Calls.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Stores the due time on the Time::timeAsDouble clock, not the time left. The target may disappear
// first, which is why it is held as a Ref.
struct Delayed {
    Ref<Object> target;
    double at;
};

struct WorldState {
    std::vector<std::unique_ptr<SceneObject>> objects;
    // Every non-transform component in creation order; null once destroyed until compaction.
    std::vector<Component*> components;
    // Components waiting for OnStart; startQueued_ keeps a component from being listed twice.
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<Delayed> delayed;
    // Counts nested build scopes; only closing the outermost one wakes objects.
    int scopeDepth = 0;
    // Objects registered while a scope is open, in the order they will wake.
    std::vector<Ref<SceneObject>> scopeObjects;
    int currentScene = 0;
    // Set when a slot is nulled, so Compact can return at once when there is nothing to squeeze.
    bool needsCompaction = false;
};

// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation.
WorldState& S() {
    static WorldState state;
    return state;
}

// Index of each object and component in the world lists, kept beside them so removal is O(1).
std::unordered_map<const Object*, std::size_t>& Indexes() {
    static std::unordered_map<const Object*, std::size_t> indexes;
    return indexes;
}

// Lists each parent before its children. FinishDestroy relies on this when it walks the list
// backwards to free children first.
void CollectSubtree(SceneObject* root, std::vector<SceneObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform()->children()) CollectSubtree(child->sceneObject(), out);
}

void Compact() {
    auto& s = S();
    if (!s.needsCompaction) return;
    s.needsCompaction = false;
    auto& idx = Indexes();
    std::erase_if(s.objects, [](const auto& o) { return o == nullptr; });
    std::erase(s.components, nullptr);
    // Squeezing shifts later entries, so the positions are rebuilt: with slots A, null, B, the
    // index of B goes from 2 to 1. The relative order is kept.
    idx.clear();
    for (std::size_t i = 0; i < s.objects.size(); ++i) idx[s.objects[i].get()] = i;
    for (std::size_t i = 0; i < s.components.size(); ++i) idx[s.components[i]] = i;
}

}  // namespace

void World::Register(std::unique_ptr<SceneObject> object) {
    auto& s = S();
    SceneObject* raw = object.get();
    raw->sceneHandle_ = s.currentScene;
    // Inside a build scope the object's hooks are held back until CloseBuildScope, so a whole
    // structure can be assembled first.
    if (s.scopeDepth > 0) {
        raw->wakeDeferred_ = true;
        s.scopeObjects.emplace_back(raw);
    }
    // Written before the push, while the list size still equals the new object's position.
    Indexes()[raw] = s.objects.size();
    s.objects.push_back(std::move(object));
}

void World::OnComponentAdded(SceneObject* object, Component* component) {
    auto& s = S();
    // Transforms are kept out of the component list, so they get no frame calls and
    // ForEachComponent does not visit them.
    if (dynamic_cast<Transform*>(component) == nullptr) {
        Indexes()[component] = s.components.size();
        s.components.push_back(component);
    }
    // Nothing is lost by returning here: Wake runs the skipped hooks when the object becomes
    // active or its scope closes.
    if (object->wakeDeferred_ || !object->activeInHierarchy_) return;
    // Set before OnCreate, so a Wake triggered from inside that hook does not run it again.
    component->awoken_ = true;
    component->OnCreate();
    // The flags are tested again because OnCreate may have disabled the component, deactivated the
    // object or already caused the enable call.
    if (component->enabled_ && object->activeInHierarchy_ && !component->enabledCalled_) CallEnable(component);
    QueueStart(component);
}

// The flag changes before the hook runs, here and in CallDisable, so code re-entered from the hook
// sees the new state and the two calls stay paired.
void World::CallEnable(Component* c) {
    c->enabledCalled_ = true;
    c->OnEnabled();
}

void World::CallDisable(Component* c) {
    c->enabledCalled_ = false;
    c->OnDisabled();
}

// Can be called repeatedly: a component that has started or is already queued is left alone, so
// switching it off and on does not repeat OnStart.
void World::QueueStart(Component* c) {
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    S().pendingStart.emplace_back(c);
}

void World::Wake(SceneObject* object) {
    // Components may be added while waking; those wake inside AddComponent.
    const std::size_t count = object->components_.size();
    // The first bound leaves out components added by hooks, and the second guards against the list
    // getting shorter.
    for (std::size_t i = 0; i < count && i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        // An earlier hook may have deactivated the object, in which case the remaining components
        // wait for the next activation.
        if (!object->activeInHierarchy_ || object->wakeDeferred_) return;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->OnCreate();
        }
        if (c->enabled_ && object->activeInHierarchy_ && !c->enabledCalled_) CallEnable(c);
        QueueStart(c);
    }
}

void World::Activate(SceneObject* object) { Wake(object); }

// OnDisabled goes only to components that had OnEnabled, but routines are stopped on disabled
// components too.
void World::Deactivate(SceneObject* object) {
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->enabledCalled_) CallDisable(c);
        RoutineScheduler::StopAllOf(c);
    }
}

void World::RefreshActive(SceneObject* object) {
    // First settle every flag in the subtree, then run the hooks on the objects that changed, so a
    // hook sees a consistent hierarchy.
    std::vector<SceneObject*> changed;
    std::vector<SceneObject*> stack{object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        const Transform* parent = o->transform_->parent();
        const bool now = o->activeSelf_ && (parent == nullptr || parent->sceneObject()->activeInHierarchy_);
        // A descendant whose state is unchanged cannot change anything below it, so its branch is
        // skipped. The starting object is always expanded.
        if (now == o->activeInHierarchy_ && o != object) continue;
        if (now != o->activeInHierarchy_) {
            o->activeInHierarchy_ = now;
            changed.push_back(o);
        }
        const auto& children = o->transform_->children();
        // Pushed in reverse so the first child is popped first; hooks then run parent before child
        // and in sibling order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->sceneObject());
    }
    // A hook may destroy an object later in the list, so each one is held as a Ref and checked
    // when its turn comes.
    std::vector<Ref<SceneObject>> refs(changed.begin(), changed.end());
    for (std::size_t i = 0; i < refs.size(); ++i) {
        SceneObject* o = refs[i].get();
        if (o == nullptr || o->wakeDeferred_) continue;
        // Reads the flag now, not as it was when collected, so a change made by an earlier hook is
        // respected.
        if (o->activeInHierarchy_)
            Activate(o);
        else
            Deactivate(o);
    }
}

void World::SetEnabled(Component* c, bool value) {
    if (c->enabled_ == value) return;
    c->enabled_ = value;
    SceneObject* o = c->sceneObject_;
    // The new value is already stored, so a component that cannot react yet is handled by Wake
    // later.
    if (o == nullptr || !o->activeInHierarchy_ || o->wakeDeferred_ || !c->awoken_) return;
    if (value) {
        if (!c->enabledCalled_) CallEnable(c);
        QueueStart(c);
    } else if (c->enabledCalled_) {
        CallDisable(c);
    }
}

void World::Destroy(Object* target, float delay) {
    if (target == nullptr) return;
    if (dynamic_cast<Transform*>(target) != nullptr) {
        Log::Error("Destroying the transform component is not permitted. Destroy the scene object instead.");
        return;
    }
    if (delay > 0) {
        // destroyRequested_ stays unset, so an earlier direct Destroy still works; the delayed
        // entry is dropped once its target is gone.
        S().delayed.push_back({Ref<Object>(target), Time::timeAsDouble() + delay});
        return;
    }
    // Repeated requests before the queue is processed add only one entry.
    if (target->destroyRequested_) return;
    target->destroyRequested_ = true;
    S().destroyQueue.emplace_back(target);
}

void World::DestroyImmediate(Object* target) {
    if (target == nullptr) return;
    if (auto* object = dynamic_cast<SceneObject*>(target)) {
        object->destroyRequested_ = true;
        FinishDestroy(object);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
        if (dynamic_cast<Transform*>(component)) {
            Log::Error("Destroying the transform component is not permitted. Destroy the scene object instead.");
            return;
        }
        component->destroyRequested_ = true;
        SceneObject* owner = component->sceneObject_;
        // A component that never got OnEnabled gets no OnDisabled.
        if (owner->activeInHierarchy_ && component->enabledCalled_) CallDisable(component);
        RoutineScheduler::StopAllOf(component);
        if (component->awoken_) component->OnDestroyed();
        // Comes after OnDestroyed so that calls scheduled by that hook are cancelled as well.
        CallScheduler::CancelAll(component);
        auto& s = S();
        if (auto it = Indexes().find(component); it != Indexes().end()) {
            // Nulling the slot keeps the other stored positions valid until Compact runs.
            s.components[it->second] = nullptr;
            Indexes().erase(it);
            s.needsCompaction = true;
        }
        auto& list = owner->components_;
        auto pos = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
        // Removes the owner's entry, so component must not be used after this.
        if (pos != list.end()) list.erase(pos);
    }
    Compact();
}

void World::FinishDestroy(SceneObject* root) {
    std::vector<SceneObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<Ref<SceneObject>> refs(subtree.begin(), subtree.end());
    // The whole subtree is marked before any hook runs, so hooks can see that it is going away and
    // new Destroy calls on it are ignored.
    for (auto* o : subtree) o->destroyRequested_ = true;

    // All OnDisabled calls come before the first OnDestroyed, while the objects of the subtree are
    // still in place.
    for (auto& ref : refs) {
        SceneObject* o = ref.get();
        if (o == nullptr || !o->activeInHierarchy_ || o->wakeDeferred_) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->enabledCalled_) CallDisable(c);
        }
    }
    for (auto& ref : refs) {
        SceneObject* o = ref.get();
        if (o == nullptr) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            RoutineScheduler::StopAllOf(c);
            CallScheduler::CancelAll(c);
            // Components that never had OnCreate get no OnDestroyed. Clearing the flag first
            // prevents a second call.
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroyed();
            }
        }
    }
    // Only the root can have a parent that survives, and that parent would otherwise keep a
    // pointer to a freed transform.
    if (SceneObject* r = refs.front().get()) {
        if (Transform* parent = r->transform_->parent_) {
            auto& siblings = parent->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), r->transform_), siblings.end());
            r->transform_->parent_ = nullptr;
        }
    }
    auto& s = S();
    auto& idx = Indexes();
    // Hooks are finished by now; going backwards frees children before their parents.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        SceneObject* o = it->get();
        if (o == nullptr) continue;
        for (const auto& c : o->components_) {
            if (auto found = idx.find(c.get()); found != idx.end()) {
                s.components[found->second] = nullptr;
                idx.erase(found);
            }
        }
        if (auto found = idx.find(o); found != idx.end()) {
            // Ownership leaves the list first, so the slot is null and the index entry gone before
            // the destructor runs.
            std::unique_ptr<SceneObject> owned = std::move(s.objects[found->second]);
            idx.erase(found);
            s.needsCompaction = true;
            // Children of o were already freed (reverse order), so its child list is stale.
            o->transform_->children_.clear();
            owned.reset();
        }
    }
}

// Marks the whole tree from its root, even when given a child, because DestroySceneObjects looks
// only at the roots' handles.
void World::KeepAcrossScenes(SceneObject* object) {
    if (object == nullptr) return;
    Transform* root = object->transform_->root();
    std::vector<SceneObject*> subtree;
    CollectSubtree(root->sceneObject(), subtree);
    for (auto* o : subtree) o->sceneHandle_ = kPersistentScene;
}

void World::OpenBuildScope() { ++S().scopeDepth; }

void World::CloseBuildScope() {
    auto& s = S();
    // A close without a matching open is ignored, so the depth does not go negative.
    if (s.scopeDepth == 0) return;
    if (--s.scopeDepth > 0) return;
    // The list is taken out first because the hooks below may open a scope and register new
    // objects.
    std::vector<Ref<SceneObject>> objects = std::move(s.scopeObjects);
    s.scopeObjects.clear();
    // Every flag is cleared before the first Wake, so a hook that touches another object of the
    // batch finds it no longer deferred.
    for (auto& ref : objects)
        if (SceneObject* o = ref.get()) o->wakeDeferred_ = false;
    for (auto& ref : objects)
        if (SceneObject* o = ref.get(); o && o->activeInHierarchy_) Wake(o);
}

bool World::InBuildScope() { return S().scopeDepth > 0; }

int World::CurrentSceneHandle() { return S().currentScene; }
void World::SetCurrentSceneHandle(int handle) { S().currentScene = handle; }

void World::DestroySceneObjects() {
    auto& s = S();
    // Roots are enough, since each takes its subtree along. Queuing them first means the object
    // list is not changed while it is being read.
    std::vector<SceneObject*> roots;
    for (const auto& o : s.objects)
        if (o && o->sceneHandle_ != kPersistentScene && o->transform_->parent() == nullptr) roots.push_back(o.get());
    for (SceneObject* o : roots) Destroy(o, 0);
    ProcessDestroys();
}

// Stops after eight passes so that hooks which keep creating objects cannot hold it forever; the
// clears at the end drop what remains and reset the scope depth and scene handle.
void World::DestroyAll() {
    auto& s = S();
    // Destruction hooks may create objects; repeat until the world is empty.
    for (int pass = 0; pass < 8 && !s.objects.empty(); ++pass) {
        std::vector<SceneObject*> roots;
        for (const auto& o : s.objects)
            if (o && o->transform_->parent() == nullptr) roots.push_back(o.get());
        for (SceneObject* o : roots) {
            // Destroy ignores a target that is already marked, so the mark is cleared to get each
            // root queued.
            o->destroyRequested_ = false;
            Destroy(o, 0);
        }
        ProcessDestroys();
    }
    s.objects.clear();
    s.components.clear();
    s.pendingStart.clear();
    s.destroyQueue.clear();
    s.delayed.clear();
    s.scopeObjects.clear();
    s.scopeDepth = 0;
    s.currentScene = 0;
    Indexes().clear();
}

void World::RunPendingStarts() {
    auto& s = S();
    if (s.pendingStart.empty()) return;
    // Taking the list out means components queued by an OnStart wait for the next call.
    std::vector<Ref<Component>> batch = std::move(s.pendingStart);
    s.pendingStart.clear();
    for (auto& ref : batch) {
        Component* c = ref.get();
        if (c == nullptr) continue;
        // Cleared before the checks, so a component skipped as inactive or disabled can be queued
        // again by Wake or SetEnabled.
        c->startQueued_ = false;
        if (c->started_ || c->IsDestroyRequested()) continue;
        SceneObject* o = c->sceneObject_;
        if (!o->activeInHierarchy_ || o->IsDestroyRequested() || !c->enabled_) continue;
        // Set before the hook, so QueueStart calls made from inside OnStart do nothing.
        c->started_ = true;
        c->OnStart();
    }
}

namespace {
// Visits components in creation order. The count is fixed at the start, so those added during the
// pass wait for the next one. Flags are read just before each call, so a component disabled by an
// earlier one is skipped, and none is updated before it has started.
template <class Call>
void ForEachUpdating(Call call) {
    auto& s = S();
    const std::size_t count = s.components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = s.components[i];
        if (c == nullptr || !c->started() || !c->enabled()) continue;
        SceneObject* o = c->sceneObject();
        if (!o->activeInHierarchy()) continue;
        call(c);
    }
}
}  // namespace

void World::RunPhysicsStep() {
    ForEachUpdating([](Component* c) { c->OnPhysicsStep(); });
}
void World::RunFrame() {
    ForEachUpdating([](Component* c) { c->OnFrame(); });
}
void World::RunLateFrame() {
    ForEachUpdating([](Component* c) { c->OnLateFrame(); });
}

void World::ProcessDelayedDestroys() {
    auto& s = S();
    if (s.delayed.empty()) return;
    const double now = Time::timeAsDouble();
    std::vector<Delayed> due;
    // Drops entries whose target is gone and moves due ones out. The small tolerance absorbs
    // rounding: an entry for 5.0 counts as due at 4.9999995.
    std::erase_if(s.delayed, [&](const Delayed& d) {
        if (d.target.get() == nullptr) return true;
        if (d.at > now + 1e-6) return false;
        due.push_back(d);
        return true;
    });
    for (auto& d : due) Destroy(d.target.get(), 0);
}

void World::ProcessDestroys() {
    auto& s = S();
    // Hooks may queue further targets, and looping until the queue is empty handles those in the
    // same call.
    while (!s.destroyQueue.empty()) {
        std::vector<Ref<Object>> batch = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        for (auto& ref : batch) {
            Object* target = ref.get();
            // The target may already have gone with an earlier entry, such as its parent object.
            if (target == nullptr) continue;
            if (auto* object = dynamic_cast<SceneObject*>(target))
                FinishDestroy(object);
            else
                DestroyImmediate(target);
        }
    }
    // FinishDestroy leaves null slots behind, and this squeezes them out once the whole queue is
    // done.
    Compact();
}

// Goes through the same filter as frame updates, so components that are disabled, inactive or not
// yet started do not hear of it.
void World::BroadcastAppPause(bool paused) {
    ForEachUpdating([paused](Component* c) { c->OnAppPause(paused); });
}

void World::BroadcastAppFocus(bool focused) {
    ForEachUpdating([focused](Component* c) { c->OnAppFocus(focused); });
}

void World::BroadcastApplicationQuit() {
    ForEachUpdating([](Component* c) { c->OnAppQuit(); });
}

// Entries can be null between a destruction and the next Compact, so check each one before use.
const std::vector<std::unique_ptr<SceneObject>>& World::Objects() { return S().objects; }

// Unlike the frame passes, this also visits components that are disabled or not started;
// components added by visit are left out.
void World::ForEachComponent(const std::function<void(Component*)>& visit, bool includeInactive) {
    auto& s = S();
    const std::size_t count = s.components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = s.components[i];
        if (c == nullptr) continue;
        if (!includeInactive && !c->sceneObject()->activeInHierarchy()) continue;
        visit(c);
    }
}

// Null slots count here and in ComponentCount until Compact runs, so both can briefly exceed the
// number alive.
std::size_t World::ObjectCount() { return S().objects.size(); }
std::size_t World::ComponentCount() { return S().components.size(); }

void Destroy(Object* target, float delay) { World::Destroy(target, delay); }
void DestroyImmediate(Object* target) { World::DestroyImmediate(target); }
void KeepAcrossScenes(SceneObject* object) { World::KeepAcrossScenes(object); }

}  // namespace engine
