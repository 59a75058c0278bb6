/*
 * Lets the player swap the material of both eyes from a bar. The step first finds which natural
 * eye she has and stores its index; the bar's component reads that index to put her own eye first,
 * and the receiver applies each pick.
 */
#include "game/treatment/lenses.h"

#include "framework/events/events.h"
#include "framework/services/feedback.h"
#include "game/character/character.h"
#include "game/character/timelines.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace {
constexpr const char* kBar = "EyeChangeBar";
}

void VelmoraEyeChangeState::StartState() {
  VelmoraBaseState::StartState();
  KZ_Events_Camera_CameraChangeEvent::Send("EyeChange", 0.5f);
  SwitchOn(*Holder().eyeChangeState);
  Timelines().IdlePose();
  // Stored before the bar is shown, because EyeChangeStateDefaultEye looks up its button by this
  // index.
  Holder().defaultEyeIndex = GetDefaultEyeIndex();
  KZ_Events_ShowUIItemEvent::Send(kBar);
  After(0.25f, &ShowOkayButton);
}

int VelmoraEyeChangeState::GetDefaultEyeIndex() const {
  const auto& own = Client().rightEyeData.eyeObject2->SharedMaterial();
  // Compares materials from index 22 on: a match at eyeTypes[24] returns 2. Without a match, the
  // first natural eye stands in and an error is logged.
  for (int i = 0; i < Holder().defaultEyeCount; ++i) {
    if (Holder().eyeTypes.at(kFirstNaturalEye + i) == own) return i;
  }
  Log::Error("There is problem in GetDefaultEyeIndex");
  return 0;
}

void VelmoraEyeChangeState::OnExit() {
  VelmoraBaseState::OnExit();
  KZ_Events_HideUIItemEvent::Send(kBar);
  KZ_FeedbackSystem_FeedbackHelper::PlayConfettiFeedbackBigWithSound();
  // At once, as its receiver would take a pick on the next step's bar for a lens.
  Holder().eyeChangeState->SetActive(false);
}

void EyeChangeStateChooseObjectReceiver::OnObjectSelected(int option) {
  for (const EyeSide side : {EyeSide::Right, EyeSide::Left}) {
    const EyeData& eye = Treatment().velmoraCharacter->GetEyeData(side);
    eye.eyeObject->SetSharedMaterial(Treatment().eyeTypes.at(option));
    eye.eyeObject2->SetSharedMaterial(Treatment().eyeTypes.at(option));
  }
}

void EyeChangeStateDefaultEye::OnStart() {
  EyelashChooseBarButton& own = *defaultEyes.at(Treatment().defaultEyeIndex);
  own.Owner().SetSiblingIndex(0);
  own.SetUnlocked();
  own.SetAnimatorEnabled(false);
}
