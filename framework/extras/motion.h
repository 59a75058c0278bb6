#pragma once

// Small steps that the moving components share.

#include "platform/scene/scene_object.h"

/// Local is the parent's space.
enum class Space { World, Local };

inline void MoveBy(Transform& transform, Vec3 worldStep) { transform.SetPosition(transform.Position() + worldStep); }

inline void TurnAboutOwnAxes(Transform& transform, Quat turn) {
  transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * turn));
}

/// The normalised linear blend, the shortest way round; `t` is clamped.
inline Quat BlendRotations(Quat from, Quat to, float t) {
  return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, t));
}
