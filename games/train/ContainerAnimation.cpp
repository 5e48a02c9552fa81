/*
 * Plays the UI animation after panelSeconds, while SkipThis switches the play objects on and its
 * own object off without waiting; unset references are passed over.
 */
#include "games/train/ContainerAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace Rumbleton {

using namespace engine;

void ContainerAnimation::OnStart() {
    StartRoutine(ComePanel());
}

Routine ContainerAnimation::ComePanel() {
    co_await Wait::Seconds(panelSeconds);
    if (Animator* animator = UI.get()) animator->Play("ComePanel");
}

void ContainerAnimation::SkipThis() {
    if (SceneObject* play = GamePlay.get()) play->SetActive(true);
    sceneObject()->SetActive(false);
}

}  // namespace Rumbleton
