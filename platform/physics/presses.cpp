/*
 * Turns a pointer press into a ray from a camera and asks physics for the nearest collider along
 * it. Without a camera or a fresh press there is no hit, so WasPressed is then false.
 */
#include "platform/physics/presses.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

std::optional<RaycastHit> PressedPoint(const Camera* camera) {
  if (!camera || !Input::PointerWentDown()) return std::nullopt;
  return Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), Physics::kNoLimit, camera->cullingMask);
}

bool WasPressed(const SceneObject& object) {
  const std::optional<RaycastHit> hit = PressedPoint(Camera::Main());
  return hit && &hit->collider->Owner() == &object;
}
