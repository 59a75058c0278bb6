/*
 * Lets a finger pick up an object, drag it across the view and drop it on a target. The selector
 * chooses at the tap and enables the mover on the chosen object; from then on that mover hears the
 * holds itself and does the moving. At release the selector stops the mover and judges the drop.
 * Picking and dropping both compare directions from the camera, so depth plays no part.
 */
#include "framework/input/drag_and_drop.h"

#include "platform/render/camera.h"
#include "platform/tween/motions.h"

namespace {

// KZ_Input_InputManager emits presses only once it has found a main camera, which code run from
// them relies on here.
const SceneObject& Eye() { return KZ_Input_InputManager::Instance().MainCam()->Owner(); }

}  // namespace

void KZ_Movement_BH_MoverInCameraDirectionWithInput::Describe(Fields& fields) {
  KZ_Input_InputHandlerWithPlane::Describe(fields);
  fields.Add("movementSpeed", movementSpeed);
}

void KZ_Movement_BH_MoverInCameraDirectionWithInput::OnTapHold() {
  // Stands in for the base class's OnTapHold and must come first, since it measures the movement
  // used below.
  SetTouchDeltaMovement();
  // The plane's own y is its normal, along which the finger never moves; its z is what points up the screen.
  const Vec3 way = Eye().Up() * TouchDeltaMovement.z + Eye().Right() * TouchDeltaMovement.x;
  Owner().SetPosition(Owner().Position() + way * movementSpeed);
}

void KZ_DragAndDrop_DragAndDropObject::OnCreate() {
  _mover = Owner().RequireComponent<KZ_Movement_BH_MoverInCameraDirectionWithInput>();
  // Off from the start, or the object would follow the finger before it is selected.
  _mover->SetEnabled(false);
}

void KZ_DragAndDrop_DragAndDropObjectSelector::Describe(Fields& fields) {
  KZ_Input_InputHandler::Describe(fields);
  fields.Add("objectsToSelect", objectsToSelect);
  fields.Add("maxAngleToSelect", maxAngleToSelect);
  fields.Add("maxAngleToDrop", maxAngleToDrop);
  fields.Add("target", target);
  fields.Add("animateDrop", animateDrop);
  fields.Add("dropAnimationDuration", dropAnimationDuration);
}

KZ_DragAndDrop_DragAndDropObject* KZ_DragAndDrop_DragAndDropObjectSelector::GetTappedObject() const {
  for (const Ref<Draggable>& object : objectsToSelect) {
    // Empty or destroyed entries are skipped. A later object is not considered even if it is
    // nearer to the finger.
    if (object && GetAngleBetweenTapAndPoint(object->Center().Position()) < maxAngleToSelect) return object.Get();
  }
  return nullptr;
}

float KZ_DragAndDrop_DragAndDropObjectSelector::GetAngleBetweenTapAndPoint(Vec3 point) {
  // An angle covers more space farther away: 3 degrees is about 0.5 units at a distance of 10 and
  // 5 at 100.
  return AngleBetween(GetInputManager().GetTouchRay().direction, point - Eye().Position());
}

void KZ_DragAndDrop_DragAndDropObjectSelector::SelectObject(Draggable& object) {
  SelectedObject = object;
  object.Select();
}

// Needs both a target and a selected object; OnTapUp checks for them first.
bool KZ_DragAndDrop_DragAndDropObjectSelector::IsDroppedToTarget() const {
  const Vec3 eye = Eye().Position();
  return AngleBetween(target->Position() - eye, SelectedObject->Owner().Position() - eye) < maxAngleToDrop;
}

void KZ_DragAndDrop_DragAndDropObjectSelector::OnTap() {
  if (Draggable* object = GetTappedObject()) {
    SelectObject(*object);
    OnObjectSelected();
  }
}

void KZ_DragAndDrop_DragAndDropObjectSelector::OnTapUp() {
  if (!SelectedObject) return;
  // Stops the mover before the drop is handled, so the finger no longer competes with the drop
  // animation.
  SelectedObject->Deselect();
  const bool isOnTarget = target && IsDroppedToTarget();
  isOnTarget ? OnDroppedTarget() : OnDroppedWrongArea();
  // Cleared last, because the drop handlers above still read it.
  SelectedObject = nullptr;
}

void KZ_DragAndDrop_DragAndDropObjectSelector::OnDroppedTarget() {
  if (!animateDrop || !target) return OnDropEnded(*SelectedObject);
  // The callback holds its own reference, as SelectedObject is already null when the animation
  // ends.
  TweenMove(SelectedObject->Owner(), target->Position(), dropAnimationDuration)
      .OnComplete({this, [this, object = SelectedObject] { OnDropEnded(*object); }});
}

void KZ_DragAndDrop_DragAndDropObjectSelector::OnDropEnded(Draggable& object) {
  object.Owner().Destroy();
  // Removes all entries for the object, so later taps do not look at it again.
  std::erase(objectsToSelect, Ref(object));
}
