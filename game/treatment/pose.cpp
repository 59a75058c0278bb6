/*
 * Lets the player try poses and take a photo at the end of a level. The receiver plays each pose
 * chosen from the bar, and the first choice also brings up the hint for the photo button. Pressing
 * that button marks the photo as taken and ends the step.
 */
#include "game/treatment/pose.h"

#include "framework/events/events.h"
#include "game/character/character.h"
#include "game/character/timelines.h"
#include "game/tools/tool_hints.h"
#include "game/treatment/ending.h"
#include "platform/animation/timeline_director.h"

namespace {

constexpr const char* kPhotoButton = "photoButton";
constexpr const char* kFrame = "poseCameraFrame";

}  // namespace

void VelmoraEndLevelPoseState::StartState() {
  VelmoraBaseState::StartState();
  KZ_Events_Camera_CameraChangeEvent::Send("EndLevelPose", 0.5f);
  for (const char* element : {"EndLevelPoseBar", kPhotoButton, kFrame}) KZ_Events_ShowUIItemEvent::Send(element);
  Timelines().IdlePose();
  Timelines().OpenEye();
  SwitchOn(*Holder().endLevelPoseState);
}

void VelmoraEndLevelPoseState::OnButtonClicked(const std::string& buttonID) {
  // The base handler is not called, so the okay button has no effect in this step.
  if (buttonID != kPhotoButton) return;
  // Set before `NextState`, so that the flag is ready when the final state is entered.
  VelmoraEndState::isPhotoButtonClicked = true;
  KZ_Events_HideUIItemEvent::Send(kPhotoButton);
  Manager().NextState(0, 0);
}

void VelmoraEndLevelPoseState::OnExit() {
  Holder().endLevelPoseState->SetActive(false);
  KZ_Events_HideUIItemEvent::Send(kFrame);
  // The screen is about to close with the bar on it, which would then count as open in the next level.
  ChooseBarHelper::isChooseBarEnable = false;
}

void EndLevelPoseObjectReceiver::OnObjectSelected(int option) {
  CharacterTimelineController& timelines = Treatment().velmoraCharacter->CharacterTimelineController();
  timelines.PlayPose(option);
  // `std::exchange` returns the old value: false on the first pick, which goes on to the hint, and
  // true on later ones, which stop after playing the pose.
  if (std::exchange(_init, true)) return;
  GuidesHelper::ShowTapOn(kPhotoButton);  // A pose chosen, the picture is next.
  timelines.DisableTheAnimators();
  timelines.openEyeTimeline->Play();
}
