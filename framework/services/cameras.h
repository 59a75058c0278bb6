#pragma once

#include "framework/core/singleton.h"
#include "framework/events/event_listener.h"
#include "framework/events/vocabulary.h"

class CameraBrain;
class KZ_CameraSystem_CameraManager;
class VirtualCamera;

/// The name that the camera with `code` goes by: "Core.CameraCodeMain".
std::string CameraCodeString(CameraCode code);

/// Gives the virtual camera on its object a name by which the game can switch to it.
class KZ_CameraSystem_CameraController : public KZ_EventSystem_EventListener {
 public:
  static constexpr int MinPriority = 10;

  void Describe(Fields& fields) override;

  /// The code string.
  std::string CameraCode() const { return useString ? cameraCodeAsString : CameraCodeString(cameraCode); }
  ::VirtualCamera& VirtualCamera() const;
  int Priority() const;
  void SetPriority(int priority);

  /// Takes over when `code` is its own. Otherwise steps back, and switches off once the blend is over.
  void OnCameraChange(const std::string& code);
  /// Does nothing unless the object has a `CameraNoise`.
  void Shake(float amplitude, float time);
  /// Also calls off a disabling that is still to come.
  void SetEnabledVirtualCamera(bool enabled);
  void HandleDisabling(float delay);

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  ::CameraCode cameraCode = ::CameraCode::Main;
  std::string cameraCodeAsString;
  bool useString = false;

 private:
  void OnCreate() override;
  Routine DisableAfter(float delay);

  Ref<KZ_CameraSystem_CameraManager> _cameraManager;
  float _defaultFrequency = 0;  ///< The noise's gain at rest.
  RoutineId disabling_{};
};

/// Switches between the virtual cameras of a core. The core's `CameraBrain` must be in the scenes before it.
class KZ_CameraSystem_CameraManager : public KZ_Patterns_SingletonMono<KZ_CameraSystem_CameraManager>,
                                      public KZ_EventSystem_IEventSubscriber {
 public:
  using Controller = KZ_CameraSystem_CameraController;

  /// A blend time stays the brain's until the next switch; this form goes back to the one it began with.
  void ChangeCamera(CameraCode code) { ChangeCamera(code, _defaultBlendTime); }
  void ChangeCamera(CameraCode code, float time) { ChangeCamera(CameraCodeString(code), time); }
  void ChangeCamera(const std::string& code, float time);
  void Shake(float amplitude, float time) { currentCamera->Shake(amplitude, time); }
  float CameraChangeTime();

  /// These throw `std::out_of_range` for a camera that is not registered.
  Controller& GetCamera(CameraCode code) const { return GetCamera(CameraCodeString(code)); }
  Controller& GetCamera(const std::string& code) const;

  // For the controllers.
  void AddACameraController(Controller& controller);
  void SubscribeCamera(Controller& controller);
  void UnsubscribeCamera(Controller& controller);
  void SetAsCurrentCamera(Controller& controller);

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  int CameraCount = 0;  ///< Of the enabled controllers.
  Ref<Controller> currentCamera;

 private:
  void UseThisInsteadOfAwake() override;
  void OnDisable() override { UnsubscribeEvents(); }
  CameraBrain& Brain();

  Signal<const std::string&> CameraChangedWithString;
  Ref<CameraBrain> _cameraBrain;
  float _defaultBlendTime = 0;
  std::map<std::string, Ref<Controller>> _cameras;
};

class KZ_Camera_NoiseResourceHelper {
 public:
  enum class NoiseType { SixDNoise };
  static constexpr const char* ResourcePath = "CameraSystem";

  /// The resource path of a `NoiseProfile`.
  static std::string GetNoisePath(NoiseType type);
};
