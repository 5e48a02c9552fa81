/*
 * Implements the scene node's component ownership, message sending and searches. Components are
 * attached through one path that sets their back pointer and then informs World, while activity
 * changes are handed to World as well. Searches and messages filter on activeInHierarchy_, and
 * component lookups also pass over those already marked for destruction. The templates in the
 * header reach the hierarchy walks here through a plain function pointer that does the type test.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/World.h"

namespace engine {

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    return Transform::CreateObject(std::move(name), parent, std::make_unique<Transform>());
}

SceneObject::~SceneObject() {
    // Components go before the object; the transform (first) goes last.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

void SceneObject::SetActive(bool value) {
    // An unchanged flag returns early, so World is told only about real changes to this object's
    // own flag.
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    World::RefreshActive(this);
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    // The raw pointer is taken before the move empties the unique_ptr. The owner is set and the
    // component is in the list before World hears of it.
    Component* raw = component.get();
    raw->sceneObject_ = this;
    components_.push_back(std::move(component));
    World::OnComponentAdded(this, raw);
}

Component* SceneObject::FindInParents(bool (*matches)(Component*)) const {
    // The search starts at this object itself. An inactive object is skipped, but the climb goes
    // on to its parents.
    for (const Transform* t = transform_; t; t = t->parent()) {
        const SceneObject* o = t->sceneObject();
        if (!o->activeInHierarchy_) continue;
        for (const auto& c : o->components_)
            if (!c->IsDestroyRequested() && matches(c.get())) return c.get();
    }
    return nullptr;
}

// Walks depth first, parent before children. With firstOnly, out must be empty on entry, because a
// non-empty out is the signal that stops the remaining branches.
void SceneObject::CollectComponentsInChildren(bool includeInactive, bool (*matches)(Component*),
                                              std::vector<Component*>& out, bool firstOnly) const {
    // Returning here cuts off the whole subtree, not just this object.
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (c->IsDestroyRequested() || !matches(c.get())) continue;
        out.push_back(c.get());
        if (firstOnly) return;
    }
    for (const Transform* child : transform_->children()) {
        child->sceneObject()->CollectComponentsInChildren(includeInactive, matches, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

void SceneObject::SendNamed(std::string_view method, const std::any& argument, MessageOptions options) const {
    if (!activeInHierarchy_) return;
    bool received = false;
    // Index loop: a receiver may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // Every component gets the call even after one has received it; the flag only decides
        // whether the error is logged.
        if (c->CallMethod(method, argument)) received = true;
    }
    if (!received && options == MessageOptions::RequireReceiver)
        Log::Error("SendNamed " + std::string(method) + " has no receiver!");
}

void SceneObject::SendNamed(std::string_view method) const {
    // An empty std::any stands for no argument.
    SendNamed(method, std::any{}, MessageOptions::RequireReceiver);
}

void SceneObject::SendNamed(std::string_view method, const std::any& argument) const {
    SendNamed(method, argument, MessageOptions::RequireReceiver);
}

void SceneObject::BroadcastNamed(std::string_view method, const std::any& argument,
                                  MessageOptions options) const {
    if (!activeInHierarchy_) return;
    bool received = false;
    // The targets are gathered before any call, so receivers can change the hierarchy without
    // disturbing the walk.
    std::vector<Ref<SceneObject>> targets;
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        targets.emplace_back(const_cast<SceneObject*>(o));
        const auto& children = o->transform_->children();
        // Pushing in reverse makes the first child pop first: with children A and B, A and its
        // whole subtree come before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->sceneObject());
    }
    for (auto& ref : targets) {
        SceneObject* o = ref.get();
        // Checked at delivery time: an earlier receiver may have destroyed or deactivated this
        // target, or activated one that was inactive when gathered.
        if (o == nullptr || !o->activeInHierarchy_) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            if (o->components_[i]->CallMethod(method, argument)) received = true;
    }
    if (!received && options == MessageOptions::RequireReceiver)
        Log::Error("BroadcastMessage " + std::string(method) + " has no receiver!");
}

SceneObject* SceneObject::Find(std::string_view name) {
    // A name with '/' is a path from a root object.
    const auto slash = name.find('/');
    for (const auto& o : World::Objects()) {
        if (!o || o->IsDestroyRequested() || !o->activeInHierarchy_) continue;
        if (slash == std::string_view::npos) {
            if (o->name == name) return o.get();
            continue;
        }
        // For "A/B/C" the root must be named A, and "B/C" is looked up below it. If that fails,
        // the loop tries the next root of the same name.
        if (o->transform_->parent() != nullptr || o->name != name.substr(0, slash)) continue;
        Transform* found = o->transform_->Find(name.substr(slash + 1));
        if (found && found->sceneObject()->activeInHierarchy_) return found->sceneObject();
    }
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    // The first match in World's object order wins; an empty slot in that list is skipped.
    for (const auto& o : World::Objects())
        if (o && !o->IsDestroyRequested() && o->activeInHierarchy_ && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (const auto& o : World::Objects())
        if (o && !o->IsDestroyRequested() && o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
    return out;
}

}  // namespace engine
