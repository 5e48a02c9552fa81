/*
 * Binds one label to the counter chosen by `value`, rewrites the prefixed text with each count it
 * receives, and drops the binding when the component is destroyed.
 */
#include "rewards/demo/DemoCounterText.h"

#include "framework/KVXGameDataManager.h"

using namespace engine;

void DemoCounterText::OnStart() {
    KVXGameDataManager* data = KVXGameDataManager::Instance();
    if (data == nullptr) {
        Log::Warning("DemoCounterText: no KVXGameDataManager to follow");
        return;
    }
    // The game data may be destroyed first; the reference then reads null and there is nothing
    // left to unbind.
    const Ref<KVXGameDataManager> owner(data);
    int token = 0;
    switch (value) {
        case Value::Diamonds:
            token = data->DiamondLiveData.Binding([this](std::int64_t count) { Show(count); });
            break;
        case Value::Hearts:
            token = data->HeartLiveData.Binding([this](int count) { Show(count); });
            break;
        case Value::Lucky:
            token = data->LuckyLiveData.Binding([this](std::int64_t count) { Show(count); });
            break;
    }
    // The counter kind is captured by value, so a later change to `value` cannot send the token to
    // another counter's live data.
    destroyEvent += [owner, token, which = value] {
        KVXGameDataManager* live = owner.get();
        if (live == nullptr) return;
        if (which == Value::Diamonds) live->DiamondLiveData.UnBinding(token);
        if (which == Value::Hearts) live->HeartLiveData.UnBinding(token);
        if (which == Value::Lucky) live->LuckyLiveData.UnBinding(token);
    };
}

void DemoCounterText::Show(long long count) {
    if (Text* text = label.get()) text->text = prefix + std::to_string(count);
}
