/*
 * Drives navigation agents in two ways: by the player's presses, and by random wandering.
 * `PlayerController` sends its agent to the pressed point and passes the velocity that the agent
 * wants to the `AnimatorController`, which turns and animates the character. While a timeline
 * plays, it takes control from the agent and skips that update.
 */
#include "game/extras/demo_agents.h"

#include "game/character/timeline_players.h"
#include "game/extras/demo_animation.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/presses.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

void PlayerController::Describe(Fields& fields) {
  fields.Add("Cam", Cam);
  fields.Add("Agent", Agent);
  fields.Add("Character", Character);
  fields.Add("Body", Body);
  fields.Require("Timelines", Timelines);
}

void PlayerController::OnStart() {
  if (!Cam) Cam = Camera::Main();
  DefaultToOwn(Agent, Owner());
  DefaultToOwn(Character, Owner());
  DefaultToOwn(Body, Owner());
  FindAndPopulateStateBehaviors();
}

void PlayerController::FindAndPopulateStateBehaviors() const {
  for (auto* behaviour : Character->Animator->Behaviours<TimelineBlendStateBehavior>())
    behaviour->Timelines = Timelines;
}

void PlayerController::OnUpdate() {
  const bool mayWalk = !Timelines->IsTimelinePlaying() && Agent->IsActiveAndEnabled();
  // Switches only on a change, so the body's velocities are not cleared every frame. The flag
  // starts as false, so the first frame that allows walking also switches control on.
  if (mayWalk != _isAgentEnabled) mayWalk ? EnableAgentControl() : DisableAgentControl();
  if (const auto hit = PressedPoint(Cam.Get()); hit && !UiPointer::IsOverUi()) Agent->SetDestination(hit->point);
  if (!_isAgentEnabled) return;
  const bool arrived = Agent->RemainingDistance() < Agent->stoppingDistance;
  // Aiming the agent at its own place ends the trip; the animator gets no movement in the same
  // frame.
  if (arrived) Agent->SetDestination(Agent->Owner().Position());
  Character->UpdateAnimation(arrived ? Vec3(0) : Agent->DesiredVelocity());
}

void PlayerController::DisableAgentControl() {
  // Control goes first, so that the agent has stopped driving its object when that is put back
  // where the character stands.
  SetAgentControl(false);
  Agent->Owner().SetPosition(Character->Owner().Position());
  Agent->Owner().SetRotation(Character->Owner().Rotation());
}

void PlayerController::SetAgentControl(bool on) {
  _isAgentEnabled = Agent->updatePosition = Agent->updateRotation = on;
  // Clears what is left of the motion on either switch, so that the body does not drift on.
  Body->velocity = Body->angularVelocity = Vec3(0);
}

void PlayerController::OnDrawGizmosSelected(Gizmos& gizmos) const {
  constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
  if (Agent) gizmos.Line(Agent->Owner().Position(), Agent->Destination(), kGrey);
}

Vec3 RandomPosition(const NavAgent& agent, float radius) {
  const Vec3 here = agent.Owner().Position();
  // The draw can lie above or below the mesh, so the nearest mesh point is sought within the same
  // radius around it.
  return NavMesh::For(agent.Owner()).SamplePosition(here + Random::InsideUnitSphere() * radius, radius).value_or(here);
}

void WanderAround::Describe(Fields& fields) {
  fields.Add("Agent", Agent);
  fields.Add("WanderDistance", WanderDistance);
}

void WanderAround::OnStart() { DefaultToOwn(Agent, Owner()); }

void WanderAround::OnUpdate() {
  // Equality counts as arrival, so a stopping distance of 0 works once the remaining distance is
  // 0.
  if (Agent->RemainingDistance() <= Agent->stoppingDistance)
    Agent->SetDestination(RandomPosition(*Agent, WanderDistance));
}
