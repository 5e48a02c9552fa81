/*
 * Turns a wanted move into ground state, turning and animator values, and at death lets the
 * figure's parts go. GroundedLocalMove has to run first, since the turn and animator steps read
 * the m_IsGrounded and m_ForwardAmount it sets. The caller sets m_TurnAmount in between, as
 * ZombieNPC::Move does.
 */
#include "kits/shooter/ai/NPCLocomotion.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/Physics3D.h"

namespace MossgateFPS {

using engine::Vector3;

void NPCLocomotion::Fall(engine::Body3D* body) {
    body->SetIsKinematic(false);
    body->SetVelocity(Vector3::zero);
    body->SetAngularVelocity(Vector3::zero);
}

void NPCLocomotion::BecomeRagdoll() {
    engine::SceneObject* self = sceneObject();
    // Tipped before the bodies are let go, so the parts start out leaning.
    if (engine::Transform* model = transform()->Find("Model")) model->Rotate(-12, 0, 0);
    auto* own = self->GetComponent<engine::Body3D>();
    for (auto* body : self->GetComponentsInChildren<engine::Body3D>(true))
        if (body != own) Fall(body);
    // Joined where the limbs stand now, once the bodies are there too.
    engine::Physics3D::SyncTransforms();
    for (auto* joint : self->GetComponentsInChildren<engine::Joint>(true)) joint->SetEnabled(true);
}

Vector3 NPCLocomotion::GroundedLocalMove(Vector3 move) {
    // Only longer moves are cut to 1, so a move of 0.5 still gives a slower gait.
    if (move.magnitude() > 1) move = move.normalized();
    move = transform()->InverseTransformDirection(move);
    const engine::RayHit ground = engine::Physics3D::Raycast(
        transform()->position() + Vector3::up * 0.1f, Vector3::down, m_GroundCheckDistance,
        engine::Physics3D::kDefaultRayLayers, engine::TriggerQuery::Skip);
    m_IsGrounded = static_cast<bool>(ground);
    m_GroundNormal = m_IsGrounded ? ground.normal : Vector3::up;
    move = Vector3::ProjectOnPlane(move, m_GroundNormal);
    m_ForwardAmount = move.z;
    return move;
}

void NPCLocomotion::ApplyExtraTurnRotation() {
    // At a forward amount of 0.5 the speed is 270, so a turn amount of 0.5 over 0.02 s turns 2.7
    // degrees.
    const float turnSpeed = engine::math::Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
    transform()->Rotate(0, m_TurnAmount * turnSpeed * engine::Time::deltaTime(), 0);
}

void NPCLocomotion::UpdateGroundAnimator(engine::Animator* animator) const {
    animator->SetBool("OnGround", m_IsGrounded);
    if (!m_IsGrounded) {
        animator->SetFloat("Jump", 0);
    } else {
        // Wrapped into one cycle: 0.9 + 0.2 becomes 0.1, the first half, so the sign is positive.
        const float cycle = engine::math::Repeat(
            animator->GetCurrentAnimatorStateInfo(0).normalizedTime + m_RunCycleLegOffset, 1);
        animator->SetFloat("JumpLeg", (cycle < 0.5f ? 1.0f : -1.0f) * m_ForwardAmount);
    }
    animator->speed = m_IsGrounded && m_ForwardAmount > 0 ? m_AnimSpeedMultiplier : 1;
}

}  // namespace MossgateFPS
