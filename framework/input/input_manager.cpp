/*
 * Watches the pointer each frame and announces presses, holds and releases. KZ_Input_InputManager
 * sends bare signals, holds back presses that begin on the UI unless enableUIClick is set, and
 * supplies the camera ray. InputManager sends screen positions instead and keeps a single instance
 * across scenes.
 */
#include "framework/input/input_manager.h"

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"

void KZ_Input_InputManager::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("enableUIClick", enableUIClick);
}

Ref<Camera> KZ_Input_InputManager::MainCam() {
  // Looked up again when the cached camera is gone, as after a change of scene.
  if (!_mainCam) _mainCam = Camera::Main();
  return _mainCam;
}

Ray KZ_Input_InputManager::GetTouchRay() { return MainCam()->ScreenPointToRay(Input::PointerPosition()); }

void KZ_Input_InputManager::OnUpdate() {
  if (!MainCam()) return;
  if (Input::PointerWentDown()) {
    // Decided once at the press and kept until release, so a finger that slides off a button does
    // not start to hold.
    tappedUi_ = !enableUIClick && UiPointer::IsOverUi();
    if (!tappedUi_) Tap.Emit();
  }
  if (Input::PointerHeld() && !tappedUi_) Hold.Emit();
  if (Input::PointerWentUp()) {
    // Sent for UI presses too; KZ_Input_InputHandler ignores a release without a tap.
    Up.Emit();
    tappedUi_ = false;
  }
}

void InputManager::OnCreate() {
  if (inst) {
    Log::Warning("More then one InputManager was created, destroying duplicates");
    // Leaves before inst is assigned, so the first instance stays in charge.
    return DestroyImmediately();
  }
  inst = this;
  Owner().MoveToScene(Scene::Persistent());
}

void InputManager::OnUpdate() {
  const Vec2 position = Input::PointerPosition();
  if (Input::PointerWentDown()) {
    _lastMousePos = _startMousePos = position;
    OnClickCallback.Emit(position);
  }
  // The frame of the release must pass, or the end of the click would not be announced.
  if (!Input::PointerHeld() && !Input::PointerWentUp()) return;
  (Input::PointerHeld() ? OnDragCallback : OnClickEndCallback).Emit(position);
  // Updated after the signal, so it still holds the previous position while listeners run.
  _lastMousePos = position;
}
