#pragma once

#include "framework/input/input_handler.h"

class KZ_Extras_CenterTransform : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("center", center); }
  const Transform& Center() const { return center ? *center : Owner(); }

  Ref<SceneObject> center;  ///< Optional.
};

/// Moves its object across the camera's view by the finger's way on a plane that faces the camera.
class KZ_Movement_BH_MoverInCameraDirectionWithInput : public KZ_Input_InputHandlerWithPlane {
 public:
  void Describe(Fields& fields) override;

  float movementSpeed = 1;

 protected:
  void OnTapHold() override;
};

/// Something to drag. The mover on its object runs only while it is selected.
class KZ_DragAndDrop_DragAndDropObject : public KZ_Extras_CenterTransform {
 public:
  virtual void Select() { _mover->SetEnabled(true); }
  virtual void Deselect() { _mover->SetEnabled(false); }

 protected:
  void OnCreate() override;

 private:
  Ref<KZ_Movement_BH_MoverInCameraDirectionWithInput> _mover;
};

/// Lets the player drag one of some objects and drop it on a target, which removes it. What is under the finger, and
/// what is on the target, is judged by angles seen from the main camera.
class KZ_DragAndDrop_DragAndDropObjectSelector : public KZ_Input_InputHandler {
 public:
  using Draggable = KZ_DragAndDrop_DragAndDropObject;

  void Describe(Fields& fields) override;

  /// The first in the list that is near enough; null when none is.
  Draggable* GetTappedObject() const;
  static float GetAngleBetweenTapAndPoint(Vec3 point);
  void SelectObject(Draggable& object);
  bool IsDroppedToTarget() const;

  std::vector<Ref<Draggable>> objectsToSelect;
  float maxAngleToSelect = 3;
  float maxAngleToDrop = 3;
  Ref<SceneObject> target;  ///< Optional.
  bool animateDrop = false;
  float dropAnimationDuration = 0.5f;
  Ref<Draggable> SelectedObject;

 protected:
  void OnTap() override;
  void OnTapUp() override;
  virtual void OnObjectSelected() {}
  virtual void OnDroppedTarget();
  virtual void OnDroppedWrongArea() {}
  virtual void OnDropEnded(Draggable& object);
};
