#include "app/KVXMono.h"

void KVXMono::DoItAfter(float after, std::function<void()> action) {
    StartCoroutine(EnumDoItAfter(after, std::move(action)));
}

engine::Routine KVXMono::EnumDoItAfter(float after, std::function<void()> action) {
    co_await engine::WaitForSeconds(after);
    if (action) action();
}

void KVXMono::OnDestroy() {
    if (!destroyEvent.empty()) destroyEvent.Invoke();
}
