#pragma once
// A stacked view: it pushes sub-views onto itself, keeps the history of what it pushed, and goes back
// through that history. Views are made from templates found by their class's full name and handed
// back to the object pool when hidden, so a view shown again skips its set-up.
#include <string_view>
#include <typeinfo>
#include <vector>

#include "app/KVXMono.h"

namespace KVXUIManagerV2 {

class KVXView : public KVXMono {
  public:
    // The view that pushed this one; stays set after a hide, cleared when this view is destroyed.
    engine::Ref<KVXView> parentView;
    // Views this one pushed, oldest first. Only Back removes entries, so views that game code hid
    // directly stay listed, and one pooled view may be listed twice.
    std::vector<engine::Ref<KVXView>> _history;
    // Set once Init has run on this instance.
    bool isInit = false;

    void OnDestroyed() override;

    // Init, then marks the view initialised.
    virtual void Initialize();
    // The view's own set-up (buttons, texts); runs once per instance, on its first push.
    virtual void Init() = 0;
    // Hands the view's object back to the pool (deactivated and kept), or destroys an object the
    // pool did not make.
    virtual void Hide();
    virtual void Show();
    // Closes the newest pushed view; with none, asks the parent to go back (which closes this view
    // when it is the parent's newest); with no parent, hides itself.
    virtual void Back();
    // Position of the first history entry equal to `view`, or -1.
    virtual int IndexOf(const KVXView* view) const;
    // Closes the history from `index` to the newest entry, newest first. An index past the newest
    // entry does nothing; a negative one closes only the newest.
    virtual void Back(int index);

    // Makes a view of class T under this one and pushes it; null when none could be made or the
    // made view is not a T (it is pushed all the same).
    template <class T>
    T* ShowSubView();
    // The same by the class's full name ("Wingtap.Panel_GameOverBird"); returns the view pushed.
    virtual KVXView* ShowSubView(std::string_view typeFullName);
    virtual KVXView* ShowSubView(const std::type_info& type);
    // Detaches `view` from its parent object and pushes it, so it is drawn above this view's other
    // children.
    virtual KVXView* ShowSubView(KVXView* view);
    // The newest history entry, or null.
    virtual KVXView* LastView() const;
    // Makes a view of class T under this one without pushing it (inactive, not in the history).
    template <class T>
    T* GetView();
    // Lists `view`, parents it here with its local placement reset, activates, initialises it once
    // and shows it.
    virtual KVXView* Push(KVXView* view);

    void InitIfNeed();

    std::string TypeName() const override { return "KVXView"; }

  private:
    // Hides the newest history entry (when it is still alive) and removes it.
    void CloseNewest();
};

}  // namespace KVXUIManagerV2

#include "framework/KVXInitView.h"

namespace KVXUIManagerV2 {

template <class T>
T* KVXView::ShowSubView() {
    KVXView* view = KVXInitView::MakeView(engine::FullTypeName<T>(), transform());
    if (view == nullptr) return nullptr;
    ShowSubView(view);
    return dynamic_cast<T*>(view);
}

template <class T>
T* KVXView::GetView() {
    return dynamic_cast<T*>(KVXInitView::MakeView(engine::FullTypeName<T>(), transform()));
}

}  // namespace KVXUIManagerV2
