#include "game/treatment/ending.h"

#include "framework/events/events.h"
#include "framework/input/input_manager.h"
#include "framework/services/audio.h"
#include "framework/ui/guide_ui.h"
#include "game/character/character.h"
#include "game/character/timelines.h"
#include "game/screens/end_level_screen.h"
#include "platform/render/camera.h"

void VelmoraEndState::StartState() {
  VelmoraBaseState::StartState();
  KZ_Guide_GuideWithTypeUI::CanShowGuide = false;
  KZ_Guide_GuideWithTypeUI::Instance().Reset();
  StartRoutine(Finish(std::exchange(isPhotoButtonClicked, false)));
}

Routine VelmoraEndState::Finish(bool afterPhoto) {
  constexpr float kAdmiringSeconds = 3;
  KZ_Events_UI_SetScreenEvent::Send(ScreenCode::None);
  if (afterPhoto) {
    // The reward shows her as the photo caught her, not as she is once the pose has run out.
    Timelines().HoldPose();
    Timelines().IdlePose();
    co_await Wait::Frame();
  } else {
    KZ_Events_Camera_CameraChangeEvent::Send("Finish", 0.25f);
    Client().CharacterAnimator->PlayAnimation("Finish");
    Timelines().Win();
    co_await Wait::Seconds(kAdmiringSeconds);
  }

  KZ_Audio_Manager::Instance().PlaySound(Sound::CameraFlash);
  KZ_Events_Camera_CameraChangeEvent::Send("LevelWinScreen", 0.5f);
  EndLevelRenderCamera::Instance().SetActive(true);
  KZ_Input_InputManager::Instance().MainCam()->SetEnabled(false);
  // The screen must open first: it speaks of the level just played, and winning moves the counters on.
  KZ_Events_UI_SetScreenEvent::Send(ScreenCode::LevelEndWin);
  GameStateManager::Instance->SetEndState();
}
