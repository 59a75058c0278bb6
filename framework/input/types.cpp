/*
 * Registers the input, movement and drag-and-drop types with `Types`; another type of these kinds
 * has to join one of the two lists to be registered here.
 */
#include "framework/input/types.h"

#include "framework/input/calculators.h"
#include "framework/input/drag_and_drop.h"
#include "platform/data/types.h"

void RegisterInputTypes() {
  Types::Register<KZ_Input_InputManager, InputManager, KZ_Input_InputHandler, KZ_Input_InputHandlerWithPlane,
                  Example_JoystickScript>();
  Types::Register<KZ_Extras_CenterTransform, KZ_Movement_BH_MoverInCameraDirectionWithInput,
                  KZ_DragAndDrop_DragAndDropObject, KZ_DragAndDrop_DragAndDropObjectSelector>();
}
