/*
 * Runs an action after a delay, skipping an empty one, and invokes destroyEvent on destruction
 * unless it is empty.
 */
#include "app/KVXMono.h"

void KVXMono::DoItAfter(float after, std::function<void()> action) {
    StartRoutine(EnumDoItAfter(after, std::move(action)));
}

engine::Routine KVXMono::EnumDoItAfter(float after, std::function<void()> action) {
    co_await engine::Wait::Seconds(after);
    if (action) action();
}

void KVXMono::OnDestroyed() {
    if (!destroyEvent.empty()) destroyEvent.Invoke();
}
