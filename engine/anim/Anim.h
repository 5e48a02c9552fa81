#pragma once
// The animation module's entry header: animator state machines, clips and curves, legacy clip
// playback, the 2D skeletal stand-in and tweens.
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Install.h"
#include "engine/anim/PropertyBinders.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonDesc.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
