/*
 * Uses the label's initial text as the translation key; objects without a text are left alone.
 */
#include "framework/KVXTextLocalization.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/KVXLocalizationSystem.h"

void KVXTextLocalization::OnCreate() {
    if (auto* label = sceneObject()->GetComponent<engine::Text>())
        label->text = KVXLocalizationSystem::GetText(label->text);
}
