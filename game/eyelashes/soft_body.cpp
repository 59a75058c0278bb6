/*
 * Makes a chain of bones trail behind its root. Init gives each bone a controller to ride on and,
 * from the second link on, a target point carried by the controller before it. Every late update
 * eases the controllers toward their targets, so a movement of the root passes down the chain with
 * a growing lag. The first controller hangs on the component's own object and follows it rigidly.
 */
#include "game/eyelashes/soft_body.h"

#include "platform/base/clock.h"

namespace {
// At 60 frames a second, each frame closes 8/60, or about 0.13, of the turn that is left.
constexpr float kTurnRate = 8;
}

void EyelashBone::CreateControllerTransform() {
  controllerTransform = SceneObject::Create(bone->name + "_ControllerTransform");
  controllerTransform->SetPosition(bone->Position());
}

SceneObject& EyelashBone::GetCopyTransform(const SceneObject& target) const {
  SceneObject& copy = SceneObject::Create(bone->name + "_copy", target.Parent());
  copy.SetLocalScale(target.LocalScale());
  copy.SetPosition(target.Position());
  copy.SetRotation(target.Rotation());
  return copy;
}

void EyelashBone::SetLookAt(SceneObject* connectedTransform) {
  if (connectedTransform) {
    connectedController = GetCopyTransform(*controllerTransform);
    connectedController->SetParent(connectedTransform);
  }
  bone->SetParent(&*controllerTransform);
}

void EyelashBone::Update(float smoothTime) {
  // Links without a controller, such as freed ones, are left alone.
  if (controllerTransform) LerpToTargetPosition(smoothTime);
}

void EyelashBone::LerpToTargetPosition(float smoothTime) {
  SceneObject& controller = *controllerTransform;
  const TransformData target = GetTransformData();
  // _velocity carries the speed from one frame to the next, which the damping needs to stay
  // smooth.
  controller.SetPosition(SmoothDamp(controller.Position(), target.position, _velocity, smoothTime, Clock::Delta()));
  if (connectedController)
    controller.SetRotation(Slerp(controller.Rotation(), target.rotation, Clock::Delta() * kTurnRate));
}

TransformData EyelashBone::GetTransformData() const {
  // The first link has no target point and so aims at its own place, which leaves it still
  // relative to its parent.
  const SceneObject& target = *(connectedController ? connectedController : controllerTransform);
  return {target.Position(), target.Rotation()};
}

void EyelashBone::SetFree() {
  connectedController = controllerTransform = nullptr;
  bone->SetParent(nullptr);
}

void EyelashSoftBodyController::Describe(Fields& fields) {
  fields.Add("originalBones", originalBones);
  fields.Add("smoothTime", smoothTime);
}

EyelashBone& EyelashSoftBodyController::AddEyelash(SceneObject& target) {
  eyelashBones.emplace_back().Init(target);
  return eyelashBones.back();
}

void EyelashSoftBodyController::Init() {
  if (std::exchange(_isInitialized, true) || originalBones.empty()) return;
  SceneObject* previous = nullptr;
  for (const Ref<SceneObject>& bone : originalBones) {
    // The reference is good only until the next AddEyelash, which may move the vector's elements.
    // `previous` points at the scene object itself and is not affected.
    EyelashBone& link = AddEyelash(*bone);
    link.CreateControllerTransform();
    link.SetLookAt(previous);
    previous = &*controllers_.emplace_back(link.controllerTransform);
  }
  // The early return for an empty bone list also guarantees that there is a front element here.
  controllers_.front()->SetParent(&Owner());
}

void EyelashSoftBodyController::OnLateUpdate() {
  // Going from root to tip lets each link chase a point that has already moved in this frame.
  for (EyelashBone& link : eyelashBones) link.Update(smoothTime);
}

void EyelashSoftBodyController::OnDestroy() {
  // They have no parent, and their scene may outlast many clients.
  for (const Ref<SceneObject>& controller : controllers_) {
    if (controller) controller->Destroy();
  }
}
