/*
 * Walks its object along a queue of corners, which SetDestination fills from the mesh and Advance
 * empties as they are reached. position_ is the agent's own record of where it stands: a late
 * update moves it and writes it to the object, or reads it back from the object while
 * updatePosition is off.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/base/clock.h"

void NavAgent::Describe(Fields& fields) {
  fields.Add("speed", speed);
  fields.Add("acceleration", acceleration);
  fields.Add("angularSpeed", angularSpeed);
  fields.Add("stoppingDistance", stoppingDistance);
  fields.Add("updatePosition", updatePosition);
  fields.Add("updateRotation", updateRotation);
}

void NavAgent::OnEnable() {
  position_ = Owner().Position();
  path_.clear();
  onLink_ = false;
}

bool NavAgent::SetDestination(Vec3 point) {
  // A link that has been entered is crossed to its end.
  const std::vector<NavMesh::Corner> corners =
      NavMesh::For(Owner()).FindPath(onLink_ ? path_.front().position : position_, point);
  if (corners.empty()) return false;
  path_.assign(corners.begin(), corners.end());
  // Even a distance of zero drops the leading corners within kReached, such as the path's own
  // start.
  Advance(0);
  return true;
}

float NavAgent::RemainingDistance() const {
  float distance = 0;
  Vec3 at = position_;
  for (const NavMesh::Corner& corner : path_)
    distance += glm::distance(std::exchange(at, corner.position), corner.position);
  return distance;
}

Vec3 NavAgent::DesiredVelocity() const {
  // An empty path has a distance of 0, which is not above a stoppingDistance of 0 or more, so
  // front() is read only when there is a corner.
  return RemainingDistance() > stoppingDistance ? Normalized(path_.front().position - position_) * speed : Vec3(0);
}

void NavAgent::Advance(float distance) {
  // A path begins at the agent's place as the mesh has it, which may be this far off.
  constexpr float kReached = 0.02f;
  while (!path_.empty()) {
    const float gap = glm::distance(position_, path_.front().position);
    if (gap > distance + kReached) {
      position_ = MoveTowards(position_, path_.front().position, distance);
      return;
    }
    // What one corner leaves over goes toward the next: 0.1 with gaps of 0.04 and 0.5 ends 0.06
    // past the first.
    distance = std::max(0.0f, distance - gap);
    position_ = path_.front().position;
    onLink_ = path_.front().beginsLink && path_.size() > 1;
    path_.pop_front();
  }
}

void NavAgent::OnLateUpdate() {
  if (!updatePosition) {
    position_ = Owner().Position();
    pace_ = 0;
    waited_ = true;
    return;
  }
  // position_ has followed the object during the wait, so the old corners need not lead on from
  // it.
  if (std::exchange(waited_, false) && !path_.empty()) SetDestination(Destination());

  const Vec3 wanted = DesiredVelocity();
  pace_ = wanted == Vec3(0) ? 0 : MoveTowards(pace_, speed, acceleration * Clock::Delta());
  Advance(pace_ * Clock::Delta());
  Owner().SetPosition(position_);

  const Vec3 heading(wanted.x, 0, wanted.z);
  const float off = AngleBetween(Owner().Forward(), heading);
  if (updateRotation && off > 0) {
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(heading), angularSpeed * Clock::Delta() / off));
  }
}
