/*
 * Opens the cards that a progress count has reached, for both card panels; it never locks a card
 * again.
 */
#include "games/miningmerge/CardUnlock.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace Digfuse {

void UnlockCards(const std::vector<engine::Ref<engine::SceneObject>>& cards, int counter) {
    const int n = std::clamp(counter, 0, static_cast<int>(cards.size()));
    // A counter of 3 opens cards 1 and 2; a counter of 1 or less opens none.
    for (int i = 1; i < n; ++i) {
        engine::SceneObject* card = cards[static_cast<std::size_t>(i)].get();
        if (card == nullptr) continue;
        if (auto* picture = card->GetComponent<engine::Image>()) picture->SetEnabled(true);
        if (card->transform()->childCount() > 3)
            card->transform()->GetChild(3)->sceneObject()->SetActive(false);
    }
}

}  // namespace Digfuse
