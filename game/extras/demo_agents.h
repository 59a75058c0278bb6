#pragma once

#include "platform/render/debug_view.h"

class AnimatorController;
class Camera;
class NavAgent;
class Rigidbody;
class TimelineBlendMixer;

/// Walks a character to where the player presses, and lets go of it while a timeline plays.
class PlayerController : public Component, public IGizmoSource {
 public:
  void Describe(Fields& fields) override;

  Ref<Camera> Cam;  ///< The main one when unset.
  // Those on its own object when unset.
  Ref<NavAgent> Agent;
  Ref<AnimatorController> Character;
  Ref<Rigidbody> Body;
  Ref<TimelineBlendMixer> Timelines;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDrawGizmosSelected(Gizmos& gizmos) const override;
  void FindAndPopulateStateBehaviors() const;
  void EnableAgentControl() { SetAgentControl(true); }
  void DisableAgentControl();
  void SetAgentControl(bool on);

  bool _isAgentEnabled = false;
};

/// A point of the navigation mesh about `radius` from the agent at most; its own place when the draw misses the mesh.
Vec3 RandomPosition(const NavAgent& agent, float radius);

/// Sends an agent somewhere else whenever it has arrived.
class WanderAround : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<NavAgent> Agent;  ///< The one on its own object when unset.
  float WanderDistance = 10;

 private:
  void OnStart() override;
  void OnUpdate() override;
};
