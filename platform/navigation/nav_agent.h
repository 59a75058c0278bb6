#pragma once

#include <deque>

#include "platform/navigation/nav_mesh.h"

/// Walks its object over its scene's `NavMesh`, after all animation and whatever else has moved it. Agents do not
/// avoid each other.
class NavAgent : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Sets off for the nearest place to `point` that it can reach. False, changing nothing, when the mesh is far away.
  bool SetDestination(Vec3 point);
  Vec3 Destination() const { return path_.empty() ? position_ : path_.back().position; }
  /// Along the way.
  float RemainingDistance() const;
  /// At full speed toward the next corner; zero once it has arrived.
  Vec3 DesiredVelocity() const;
  bool IsOnOffMeshLink() const { return onLink_; }

  float speed = 1;
  float acceleration = 4;
  float angularSpeed = 360;
  float stoppingDistance = 0;
  /// While this is off the agent waits, and afterwards goes on from wherever its object has been put.
  bool updatePosition = true;
  bool updateRotation = true;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void Advance(float distance);

  Vec3 position_{0};
  float pace_ = 0;
  std::deque<NavMesh::Corner> path_;  ///< The corners ahead.
  bool onLink_ = false;
  bool waited_ = false;
};
