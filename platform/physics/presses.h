#pragma once

#include "platform/physics/collider.h"

class Camera;

/// In the frame of a press, the nearest collider that `camera` shows under the pointer. The interface is not asked.
std::optional<RaycastHit> PressedPoint(const Camera* camera);

/// Whether this frame's press, seen through the main camera, is on a collider of `object`.
bool WasPressed(const SceneObject& object);
