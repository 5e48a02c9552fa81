/*
 * Gives each named sound its own audio source on creation and each brick set a single shared one,
 * then plays them by name. The first manager to wake keeps the role across scene loads; a later
 * one destroys its own object before making any source. Both play methods ask SoundOn first, so a
 * missing GameManager means silence.
 */
#include "games/miningmerge/SoundManager.h"

#include "engine/core/Random.h"
#include "games/miningmerge/GameManager.h"

namespace Digfuse {

SoundManager* SoundManager::instance = nullptr;

namespace {
// Hands the engine a reset that puts the static pointer back to null.
[[maybe_unused]] const bool registered =
    engine::Statics::Register(&SoundManager::instance, [] { SoundManager::instance = nullptr; });

engine::AudioSource* NewSource(engine::SceneObject* owner, std::shared_ptr<engine::AudioClip> clip) {
    auto* source = owner->AddComponent<engine::AudioSource>();
    source->clip = std::move(clip);
    source->playWhenEnabled = false;
    return source;
}
}  // namespace

void SoundManager::OnCreate() {
    if (instance != nullptr && instance != this) {
        engine::Destroy(sceneObject());
        return;
    }
    instance = this;
    engine::World::KeepAcrossScenes(sceneObject());
    for (Sounds& entry : sounds)
        entry.audio = engine::Ref<engine::AudioSource>(NewSource(sceneObject(), entry.clip));
    // No clip yet: PlayBricksSound sets one for each break.
    for (SoundBricks& entry : soundBricks)
        entry.audio = engine::Ref<engine::AudioSource>(NewSource(sceneObject(), nullptr));
}

void SoundManager::OnDestroyed() {
    // A duplicate being destroyed must leave the first manager's pointer alone.
    if (instance == this) instance = nullptr;
}

bool SoundManager::SoundOn() {
    return GameManager::instance != nullptr && GameManager::instance->get_sound() == 1;
}

void SoundManager::Play(const std::string& name) {
    if (!SoundOn()) return;
    for (Sounds& entry : sounds) {
        if (entry.name != name) continue;
        if (engine::AudioSource* source = entry.audio.get()) source->Play();
        return;
    }
}

void SoundManager::PlayBricksSound(const std::string& name) {
    if (!SoundOn()) return;
    for (SoundBricks& entry : soundBricks) {
        if (entry.Name != name) continue;
        engine::AudioSource* source = entry.audio.get();
        if (source == nullptr || entry.Clips.empty()) return;
        const int pick = engine::Random::Range(0, static_cast<int>(entry.Clips.size()));
        const auto& clip = entry.Clips[static_cast<std::size_t>(pick)];
        if (!clip) return;
        // The set's one source changes its clip here, so a quick second break takes the source
        // over from the first.
        source->clip = clip;
        source->Play();
        return;
    }
}

}  // namespace Digfuse
