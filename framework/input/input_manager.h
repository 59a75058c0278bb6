#pragma once

#include "framework/core/singleton.h"
#include "platform/base/geometry.h"

class Camera;

/// Turns the pointer into three signals. A press that begins on the interface gives only its `Up`, and without a main
/// camera there are none.
class KZ_Input_InputManager : public KZ_Patterns_SingletonMono<KZ_Input_InputManager> {
 public:
  void Describe(Fields& fields) override;

  /// False while there is no main camera.
  Ref<Camera> MainCam();
  /// From the main camera through the pointer.
  Ray GetTouchRay();
  /// From a press that began on the interface until its release.
  bool IsTappedUI() const { return tappedUi_; }

  static inline Signal<> Tap;
  static inline Signal<> Hold;  ///< In every frame of a press, the first included.
  static inline Signal<> Up;
  bool enableUIClick = false;  ///< Presses on the interface count like any other.

 private:
  void OnUpdate() override;

  Ref<Camera> _mainCam;
  bool tappedUi_ = false;
};

/// A simpler source of the pointer, which gives screen positions and pays no heed to the interface. It outlives scene
/// loads, and must be in a scene before anyone connects to it.
class InputManager : public Component {
 public:
  static inline Ref<InputManager> inst;

  Signal<Vec2> OnClickCallback;
  Signal<Vec2> OnDragCallback;
  Signal<Vec2> OnClickEndCallback;
  Vec2 _lastMousePos{0};
  Vec2 _startMousePos{0};

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

class KZ_Input_InputMechanicBase {
 public:
  virtual ~KZ_Input_InputMechanicBase() = default;
  virtual void Init(KZ_Input_InputManager& /*inputManager*/) {}
};

class KZ_Input_RotateInput : public KZ_Input_InputMechanicBase {
 public:
  void Init(KZ_Input_InputManager&) override { throw std::logic_error("Rotate input is not implemented. "); }
};

class KZ_Input_SwipeInput : public KZ_Input_InputMechanicBase {
 public:
  void Init(KZ_Input_InputManager&) override { throw std::logic_error("Swipe input is not implemented. "); }
};
