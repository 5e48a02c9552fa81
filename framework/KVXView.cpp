/*
 * Implements a tree of views in which each view keeps a history of those it pushed. All
 * ShowSubView overloads end in Push, which records, places, initialises and shows the view. Going
 * back closes the newest entry through its Hide, which gives the object to the pool, or climbs to
 * the parent when the history is empty.
 */
#include "framework/KVXView.h"

#include "framework/KVXPoolingGameManager.h"

namespace KVXUIManagerV2 {

void KVXView::OnDestroyed() {
    KVXMono::OnDestroyed();
    parentView.reset();
}

void KVXView::Initialize() {
    Init();
    isInit = true;
}

void KVXView::InitIfNeed() {
    if (!isInit) Initialize();
}

void KVXView::Hide() {
    if (KVXPoolingGameManager* pool = KVXPoolingGameManager::Instance()) {
        pool->DestroyObject(sceneObject());
        return;
    }
    // Without a pool the view is only switched off, so nothing of the screen is lost.
    engine::Log::Error("KVXView: no object pool in the scene; \"" + sceneObject()->name +
                       "\" is deactivated instead");
    sceneObject()->SetActive(false);
}

void KVXView::Show() {
    sceneObject()->SetActive(true);
}

void KVXView::CloseNewest() {
    if (_history.empty()) return;
    // The entry is removed even when its view is gone, so every call shortens the history and the
    // loop in Back(int) ends.
    KVXView* newest = _history.back().get();
    _history.pop_back();
    if (newest != nullptr) newest->Hide();
}

void KVXView::Back() {
    if (!_history.empty()) {
        CloseNewest();
        return;
    }
    if (KVXView* parent = parentView.get()) {
        // This view is normally the parent's newest entry, so the parent's Back closes it;
        // otherwise the parent's newest view closes instead.
        parent->Back();
        return;
    }
    Hide();
}

int KVXView::IndexOf(const KVXView* view) const {
    for (std::size_t i = 0; i < _history.size(); ++i)
        if (_history[i].get() == view) return static_cast<int>(i);
    return -1;
}

void KVXView::Back(int index) {
    const int newest = static_cast<int>(_history.size()) - 1;
    // With three entries, index 1 closes entries 2 and 1 and keeps entry 0; index 0 empties the
    // history. An empty history returns here whatever the index.
    if (newest < 0 || index > newest) return;
    if (index < 0) {
        engine::Log::Warning("KVXView.Back: index " + std::to_string(index) +
                             " is before the history; only the newest view is closed");
        CloseNewest();
        return;
    }
    while (static_cast<int>(_history.size()) > index) CloseNewest();
}

KVXView* KVXView::ShowSubView(std::string_view typeFullName) {
    KVXView* view = KVXInitView::MakeView(typeFullName, transform());
    if (view == nullptr) return nullptr;
    return ShowSubView(view);
}

KVXView* KVXView::ShowSubView(const std::type_info& type) {
    return ShowSubView(engine::FullTypeName(type));
}

KVXView* KVXView::ShowSubView(KVXView* view) {
    if (view == nullptr) return nullptr;
    view->transform()->SetParent(nullptr);
    return Push(view);
}

KVXView* KVXView::LastView() const {
    return _history.empty() ? nullptr : _history.back().get();
}

KVXView* KVXView::Push(KVXView* view) {
    if (view == nullptr) return nullptr;
    _history.emplace_back(view);
    engine::Transform* t = view->transform();
    t->SetParent(transform(), false);
    t->SetLocalScale(engine::Vector3::one);
    t->SetLocalPosition(engine::Vector3::zero);
    t->SetLocalRotation(engine::Quaternion::identity);
    view->sceneObject()->SetActive(true);
    // Set before Initialize, so a view's Init can already reach its parent; the view is also
    // active by then.
    view->parentView = this;
    // A pooled view comes back with isInit still true, so its set-up is not repeated.
    if (!view->isInit) view->Initialize();
    view->Show();
    return view;
}

}  // namespace KVXUIManagerV2
