#pragma once
// The legs shared by the kit's soldiers and zombies: the navigation agent places the character on the
// mesh, so a move only checks the ground, turns the character where its kind turns itself and feeds
// the animator (the clips carry no root motion).
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class Body3D;
}  // namespace engine

namespace MossgateFPS {

class NPCLocomotion : public engine::Component {
  public:
    float m_MovingTurnSpeed = 360;
    float m_StationaryTurnSpeed = 180;
    float m_JumpPower = 12;
    float m_GravityMultiplier = 2;
    float m_RunCycleLegOffset = 0.2f;
    float m_MoveSpeedMultiplier = 1;
    float m_AnimSpeedMultiplier = 1;
    float m_GroundCheckDistance = 0.1f;
    bool lookAtTarget = false;

    bool isGrounded() const { return m_IsGrounded; }
    float forwardAmount() const { return m_ForwardAmount; }
    float turnAmount() const { return m_TurnAmount; }

  protected:
    // Turns a carried part loose, at rest: a kinematic body keeps the speed of its last carried move,
    // and the aim's snap of an arm would fling it.
    static void Fall(engine::Body3D* body);
    // Every part's body loose and jointed where it stands, the figure tipped backwards so it folds
    // instead of standing balanced on its legs; the root's own body stays put.
    void BecomeRagdoll();
    // The move in the character's own space, laid on the ground under it.
    engine::Vector3 GroundedLocalMove(engine::Vector3 move);
    void ApplyExtraTurnRotation();
    // "OnGround", "Jump", "JumpLeg" and the animator's speed.
    void UpdateGroundAnimator(engine::Animator* animator) const;

    bool m_IsGrounded = true;
    engine::Vector3 m_GroundNormal = engine::Vector3::up;
    float m_OrigGroundCheckDistance = 0.1f;
    float m_ForwardAmount = 0;
    float m_TurnAmount = 0;
    bool m_Crouching = false;
};

}  // namespace MossgateFPS
