/*
 * Showing and hiding only toggle activation; the isInit flag keeps InitIfNeed from repeating a
 * view's set-up.
 */
#include "framework/KVXUIManager/KVXView.h"

namespace KVXUIManager {

void KVXView::Initialize() {
    InitView();
    isInit = true;
}

void KVXView::Hide() {
    sceneObject()->SetActive(false);
}

void KVXView::Show() {
    engine::Log::Info("Show");
    sceneObject()->SetActive(true);
}

void KVXView::InitIfNeed() {
    if (!isInit) Initialize();
}

}  // namespace KVXUIManager
