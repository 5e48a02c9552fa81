/*
 * Loads the setting on creation, and both loading and toggling end in Apply, which writes it to
 * the preference, the button and the sound source together.
 */
#include "games/colourgate/services/ToggleSoundScript.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scalar.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {

AudioSource* SourceOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<AudioSource>() : nullptr;
}

}  // namespace

void ToggleSoundScript::FindSoundObject() {
    // Searches only while no object is held, so one assigned beforehand is kept.
    if (!soundObject && !soundObjectTag.empty()) soundObject = SceneObject::FindWithTag(soundObjectTag);
}

void ToggleSoundScript::OnCreate() {
    FindSoundObject();
    const AudioSource* source = SourceOf(soundObject);
    // With nothing stored, the source's present volume is the starting value, or the field's own
    // value if there is no source.
    const float stored = Prefs::GetFloat(playerPref, source ? source->volume : currentState);
    // A setting that is no number turns the sound on.
    currentState = std::isnan(stored) ? 1.0f : math::Clamp(stored, 0.0f, 1.0f);
    Apply();
}

void ToggleSoundScript::ToggleSound() {
    // A volume in between, such as 0.3, goes to 0 and then to 1; it is not restored.
    currentState = currentState > 0 ? 0.0f : 1.0f;
    Apply();
}

void ToggleSoundScript::StartSound() {
    FindSoundObject();
    if (AudioSource* source = SourceOf(soundObject)) source->Play();
}

void ToggleSoundScript::Apply() {
    FindSoundObject();
    // Stored even when no sound object is found, so the choice is kept.
    Prefs::SetFloat(playerPref, currentState);
    if (auto* image = sceneObject()->GetComponent<Image>()) image->color.a = currentState > 0 ? 1.0f : 0.5f;
    if (AudioSource* source = SourceOf(soundObject)) source->volume = currentState;
}

}  // namespace Lumora::Modules::Orbshift
