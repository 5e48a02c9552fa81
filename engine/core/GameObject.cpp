/*
 * Holds an object's components and carries searches and named messages over them and the
 * hierarchy. The object owns its components, the transform first, and reports additions and
 * activity changes to the world. Searches climb or descend through the transforms or walk the
 * world's object list. Messages go through each component's CallMethod and log an error when a
 * required receiver is absent.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Transform::CreateObject(std::move(name), parent, std::make_unique<Transform>());
}

// Popping from the back destroys components in reverse order of adding, which the vector's own
// destruction doesn't promise.
GameObject::~GameObject() {
    // Components go before the object; the transform (first) goes last.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    World::RefreshActive(this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before the world hears of the component, so code run from there can reach
    // the object.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    World::OnComponentAdded(this, raw);
}

// The climb starts at this object, and an inactive object is skipped without ending it: from an
// inactive child, a match on its active parent is still found.
Component* GameObject::FindInParents(bool (*matches)(Component*)) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* o = t->gameObject();
        if (!o->activeInHierarchy_) continue;
        for (const auto& c : o->components_)
            if (!c->IsDestroyRequested() && matches(c.get())) return c.get();
    }
    return nullptr;
}

// Goes depth first, each object before its children; unless inactive ones are included, an
// inactive object cuts off its whole subtree. With firstOnly, out must come in empty, since an
// entry already in it would end the search after the first child.
void GameObject::CollectComponentsInChildren(bool includeInactive, bool (*matches)(Component*),
                                             std::vector<Component*>& out, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (c->IsDestroyRequested() || !matches(c.get())) continue;
        out.push_back(c.get());
        if (firstOnly) return;
    }
    for (const Transform* child : transform_->children()) {
        child->gameObject()->CollectComponentsInChildren(includeInactive, matches, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

// Delivers to each component that has the method, disabled ones included, and also to those a
// receiver adds during the loop.
void GameObject::SendMessage(std::string_view method, const std::any& argument, SendMessageOptions options) const {
    if (!activeInHierarchy_) return;
    bool received = false;
    // Index loop: a receiver may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->CallMethod(method, argument)) received = true;
    }
    if (!received && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + std::string(method) + " has no receiver!");
}

void GameObject::SendMessage(std::string_view method) const {
    SendMessage(method, std::any{}, SendMessageOptions::RequireReceiver);
}

void GameObject::SendMessage(std::string_view method, const std::any& argument) const {
    SendMessage(method, argument, SendMessageOptions::RequireReceiver);
}

void GameObject::BroadcastMessage(std::string_view method, const std::any& argument,
                                  SendMessageOptions options) const {
    if (!activeInHierarchy_) return;
    bool received = false;
    // Targets are gathered before the first delivery and held as Ref, because handlers may destroy
    // or move objects; each is checked again just before its turn.
    std::vector<Ref<GameObject>> targets;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        targets.emplace_back(const_cast<GameObject*>(o));
        const auto& children = o->transform_->children();
        // Pushed in reverse because the stack pops the last entry: children A, B go in as B, A, so
        // A and its subtree come out before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    for (auto& ref : targets) {
        GameObject* o = ref.get();
        if (o == nullptr || !o->activeInHierarchy_) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            if (o->components_[i]->CallMethod(method, argument)) received = true;
    }
    if (!received && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("BroadcastMessage " + std::string(method) + " has no receiver!");
}

GameObject* GameObject::Find(std::string_view name) {
    // A name with '/' is a path from a root object.
    const auto slash = name.find('/');
    for (const auto& o : World::Objects()) {
        if (!o || o->IsDestroyRequested() || !o->activeInHierarchy_) continue;
        if (slash == std::string_view::npos) {
            if (o->name == name) return o.get();
            continue;
        }
        // For "A/B/C" a root named A is asked for "B/C"; if that gives no active object, the next
        // root named A is tried.
        if (o->transform_->parent() != nullptr || o->name != name.substr(0, slash)) continue;
        Transform* found = o->transform_->Find(name.substr(slash + 1));
        if (found && found->gameObject()->activeInHierarchy_) return found->gameObject();
    }
    return nullptr;
}

// The first match in the world's list wins, and empty slots in that list are skipped.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& o : World::Objects())
        if (o && !o->IsDestroyRequested() && o->activeInHierarchy_ && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (const auto& o : World::Objects())
        if (o && !o->IsDestroyRequested() && o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
    return out;
}

}  // namespace engine
