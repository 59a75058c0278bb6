/*
 * Switches between virtual cameras by priority and blend time. A change event reaches the manager,
 * which writes the blend time to the brain and then emits the code string to the subscribed
 * controllers. The one whose code matches goes to the top and becomes current, while the others
 * step down and switch off after the blend. Controllers register on creation and again on
 * subscribing, so the map can name a camera that is not yet counted.
 */
#include "framework/services/cameras.h"

#include "framework/core/delays.h"
#include "framework/events/events.h"
#include "platform/base/log.h"
#include "platform/cameras/virtual_camera.h"

namespace {

using Controller = KZ_CameraSystem_CameraController;
using Manager = KZ_CameraSystem_CameraManager;
using Change = KZ_Events_Camera_CameraChangeEvent;

}  // namespace

std::string CameraCodeString(CameraCode code) { return "Core.CameraCode" + EnumName(code); }

void Controller::Describe(Fields& fields) {
  fields.Add("cameraCode", cameraCode);
  fields.Add("cameraCodeAsString", cameraCodeAsString);
  fields.Add("useString", useString);
}

VirtualCamera& Controller::VirtualCamera() const { return Owner().RequireComponent<::VirtualCamera>(); }

int Controller::Priority() const { return VirtualCamera().priority; }

void Controller::SetPriority(int priority) { VirtualCamera().priority = priority; }

void Controller::OnCreate() {
  _cameraManager = Manager::Instance();
  // Must come before the registration below, which may log this field. With `useString` the string
  // is simply assigned to itself.
  cameraCodeAsString = CameraCode();
  // Read before any shake, because `Shake` goes back to this amplitude gain. Without a
  // `CameraNoise` it stays 0.
  if (const auto* noise = Owner().GetComponent<CameraNoise>()) _defaultFrequency = noise->amplitudeGain;
  _cameraManager->AddACameraController(*this);
}

void Controller::SubscribeEvents() {
  // The controller may have outlived the core that it was made in.
  if (_cameraManager) _cameraManager->SubscribeCamera(*this);
}

void Controller::UnsubscribeEvents() {
  if (_cameraManager) _cameraManager->UnsubscribeCamera(*this);
}

void Controller::OnCameraChange(const std::string& code) {
  if (code == CameraCode()) {
    // With three subscribed cameras the chosen one gets 3 + 10 = 13. The previous holder of 13
    // drops to 12 on the same signal, so the order of the handlers doesn't matter.
    SetPriority(_cameraManager->CameraCount + MinPriority);
    _cameraManager->SetAsCurrentCamera(*this);
  } else {
    // The old camera stays on during the blend, since the brain still needs its picture. A camera
    // that is already off gets no new timer.
    if (VirtualCamera().IsEnabled()) HandleDisabling(_cameraManager->CameraChangeTime());
    SetPriority(std::max(Priority() - 1, MinPriority));
  }
}

void Controller::SetEnabledVirtualCamera(bool enabled) {
  // Without this, a camera chosen again during its blend would be switched off by the earlier
  // timer.
  StopRoutine(disabling_);
  VirtualCamera().SetEnabled(enabled);
}

void Controller::HandleDisabling(float delay) {
  StopRoutine(disabling_);
  disabling_ = StartRoutine(DisableAfter(delay));
}

Routine Controller::DisableAfter(float delay) {
  co_await Wait::Seconds(delay);
  // Sets the virtual camera directly, as `SetEnabledVirtualCamera` would first stop the very
  // routine that runs this line.
  VirtualCamera().SetEnabled(false);
}

void Controller::Shake(float amplitude, float time) {
  const Ref<CameraNoise> noise = Owner().GetComponent<CameraNoise>();
  if (!noise) return;
  noise->amplitudeGain = amplitude;
  // Returns to the stored resting gain, not to the gain before this call, so a shake begun during
  // another doesn't leave the noise raised.
  DelayUtility::DelayedCall(this, time, [noise, rest = _defaultFrequency] { noise->amplitudeGain = rest; });
}

void Manager::UseThisInsteadOfAwake() {
  dontDestroyOnLoad = false;
  // Must be read before subscribing, as each change overwrites the brain's blend time.
  _defaultBlendTime = CameraChangeTime();
  SubscribeEvents();
}

void Manager::SubscribeEvents() {
  Change::ByCode::Subscribe(this, [this](CameraCode code) { ChangeCamera(code); });
  Change::ByCodeAndTime::Subscribe(this, [this](CameraCode code, float time) { ChangeCamera(code, time); });
  Change::ByNameAndTime::Subscribe(this, [this](const std::string& code, float time) { ChangeCamera(code, time); });
  KZ_Events_Camera_CameraShakeEvent::Subscribe(this, &Manager::Shake);
}

void Manager::UnsubscribeEvents() {
  Change::ByCode::Unsubscribe(this);
  Change::ByCodeAndTime::Unsubscribe(this);
  Change::ByNameAndTime::Unsubscribe(this);
  KZ_Events_Camera_CameraShakeEvent::Unsubscribe(this, &Manager::Shake);
}

CameraBrain& Manager::Brain() {
  if (!_cameraBrain) _cameraBrain = Scene::FindComponent<CameraBrain>();
  return *_cameraBrain;
}

float Manager::CameraChangeTime() { return Brain().defaultBlendTime; }

void Manager::ChangeCamera(const std::string& code, float time) {
  // Set before the signal, because the controllers read it back as their switch-off delay while
  // the signal runs.
  Brain().defaultBlendTime = time;
  CameraChangedWithString.Emit(code);
}

Controller& Manager::GetCamera(const std::string& code) const {
  if (!_cameras.contains(code)) throw std::out_of_range("There is no camera '" + code + "'");
  return *_cameras.at(code);
}

void Manager::AddACameraController(Controller& controller) {
  _cameras[controller.CameraCode()] = controller;
  // A tie keeps the current camera: against a current 10, a newcomer with 10 waits and one with 12
  // takes over at once.
  if (currentCamera && currentCamera->Priority() >= controller.Priority()) return;
  if (currentCamera) currentCamera->SetEnabledVirtualCamera(false);
  SetAsCurrentCamera(controller);
}

void Manager::SubscribeCamera(Controller& controller) {
  CameraChangedWithString.Connect(&controller, &Controller::OnCameraChange);
  ++CameraCount;
  // Repeats the entry made on creation, because `UnsubscribeCamera` erases it and a controller can
  // subscribe again.
  _cameras[controller.CameraCode()] = controller;
}

void Manager::UnsubscribeCamera(Controller& controller) {
  CameraChangedWithString.Disconnect(&controller);
  --CameraCount;
  _cameras.erase(controller.CameraCode());
}

void Manager::SetAsCurrentCamera(Controller& controller) {
  Log::Info("Camera:Current camera is {}", controller.cameraCodeAsString);
  controller.SetEnabledVirtualCamera(true);
  currentCamera = controller;
}

std::string KZ_Camera_NoiseResourceHelper::GetNoisePath(NoiseType type) {
  if (type != NoiseType::SixDNoise)
    throw DataError("Cant find noise asset of ıd " + EnumName(type) + " in CameraSystem");
  return fmt::format("{}/6DNoise", ResourcePath);
}
