/*
 * Turns a view's class name into an inactive instance taken from the object pool. The overloads
 * all end in the Init that takes a name, which goes from name to address, template, pooled object
 * and finally its KVXView component, and returns null at the first step that fails. MakeView does
 * the same through the serving maker, so the scene needs both a maker and a pool before views are
 * asked for.
 */
#include "framework/KVXInitView.h"

#include "framework/KVXPoolingGameManager.h"
#include "framework/KVXView.h"
#include "framework/TemplateResources.h"

namespace KVXUIManagerV2 {
namespace {

// The static initialiser registers the reset step once, on the first call, however often the
// reference is fetched.
engine::Ref<KVXInitView>& InstanceRef() {
    static engine::Ref<KVXInitView> instance;
    [[maybe_unused]] static const bool registered =
        engine::Statics::Register(&instance, [] { instance.reset(); });
    return instance;
}

}  // namespace

KVXInitView* KVXInitView::_instance() {
    return InstanceRef().get();
}

void KVXInitView::OnCreate() {
    InstanceRef() = this;
}

KVXView* KVXInitView::Init(std::string_view nameView, engine::Transform* parent) {
    const std::string name(nameView);
    if (!ViewInfoSystem) {
        engine::Log::Error("KVXInitView: no view address table; cannot make \"" + name + "\"");
        return nullptr;
    }
    const auto address = ViewInfoSystem->GetStringAddress(name);
    if (!address) return nullptr;
    const engine::Template original = TemplateResources::Load(*address);
    if (!original) {
        engine::Log::Error("KVXInitView: no view template at \"" + *address + "\" for \"" + name + "\"");
        return nullptr;
    }
    KVXPoolingGameManager* pool = KVXPoolingGameManager::Instance();
    if (pool == nullptr) {
        engine::Log::Error("KVXInitView: no object pool in the scene; cannot make \"" + name + "\"");
        return nullptr;
    }
    engine::SceneObject* object = pool->GenerateObject(original, parent);
    if (object == nullptr) return nullptr;
    // Switched off before the view is looked up, so the caller gets it hidden and chooses when to
    // show it.
    object->SetActive(false);
    auto* view = object->GetComponent<KVXView>();
    if (view == nullptr) {
        engine::Log::Error("KVXInitView: the template at \"" + *address + "\" carries no view");
        // The caller receives null and could not release the object itself, so it goes back to the
        // pool here.
        pool->DestroyObject(object);
    }
    return view;
}

KVXView* KVXInitView::Init(const std::type_info& type, engine::Transform* parent) {
    return Init(engine::FullTypeName(type), parent);
}

KVXView* KVXInitView::Init(const KVXView* view, engine::Transform* parent) {
    if (view == nullptr) return nullptr;
    // The dereference makes typeid give the object's actual class: a KVXView pointer to a
    // DemoView1 asks for DemoView1, not KVXView.
    return Init(typeid(*view), parent);
}

KVXView* KVXInitView::MakeView(std::string_view nameView, engine::Transform* parent) {
    KVXInitView* maker = _instance();
    if (maker == nullptr) {
        engine::Log::Error("KVXInitView: the scene has no view maker; cannot make \"" +
                           std::string(nameView) + "\"");
        return nullptr;
    }
    return maker->Init(nameView, parent);
}

}  // namespace KVXUIManagerV2
