/*
 * Lets single components be tried by hand on a bench of buttons. A click on a `WorkshopButton`
 * runs its one operation on the target, and the operations that alternate, step through a list or
 * run once share the click counter. A `WorkshopTab` picks which bench is shown, and a
 * `WorkshopTool` stands in for a real tool where a part needs one to follow.
 */
#include "game/extras/workshop.h"

#include "framework/core/collections.h"
#include "framework/events/events.h"
#include "framework/extras/axis_movers.h"
#include "framework/extras/debug_tools.h"
#include "framework/extras/effects.h"
#include "framework/extras/palette.h"
#include "framework/extras/photo.h"
#include "framework/extras/rotators.h"
#include "framework/extras/texture_makers.h"
#include "framework/extras/transform_tweener.h"
#include "framework/ui/guides.h"
#include "game/battle/character.h"
#include "game/screens/round_bar.h"
#include "platform/render/screen.h"

namespace {

constexpr float kTweenSeconds = 0.8f;
constexpr float kBoostSpeed = 0.6f;
constexpr float kBoostSeconds = 0.4f;
constexpr float kTurnShare = 0.8f;
constexpr const char* kPhotoId = "workshop";

}  // namespace

void WorkshopButton::Describe(Fields& fields) {
  fields.Require("operation", operation);
  fields.Require("target", target);
  fields.Add("places", places);
  fields.Add("values", values);
}

// The counter rises after use, so the first click takes the first place. Only operations that use
// the counter advance it.
const SceneObject& WorkshopButton::NextPlace() {
  return *KZ_Utility_CollectionHelper::GetModularItem(places, clicks_++);
}

float WorkshopButton::NextValue() { return KZ_Utility_CollectionHelper::GetModularItem(values, clicks_++); }

// The component is looked up at the click, so a target that lacks it fails only then, not when the
// scene loads. Each case returns, so none runs into the next.
void WorkshopButton::OnPointerClick(const PointerEvent&) {
  if (auto* logger = Owner().GetComponentInParent<KZ_Debug_ObjectBasedLogger>()) logger->Log(EnumName(operation));
  const SceneObject& object = *target;
  switch (operation) {
    case Operation::Execute:
      return object.RequireComponent<KZ_Execute_Executor>().Execute();
    case Operation::MakeTween:
      return object.RequireComponent<KZ_Movement_TransformTweener>().MakeTween(NextPlace(), kTweenSeconds);
    case Operation::GiveBoost:
      return object.RequireComponent<KZ_Movement_MovementBase>().GiveBoost(kBoostSpeed, kBoostSeconds, kBoostSeconds);
    case Operation::RotateToGradual:
      return object.RequireComponent<KZ_Movement_BodyController>().RotateToGradual(NextPlace().Position(), kTurnShare,
                                                                                   Space::World, kUp);
    case Operation::PlayConfetti:
      return object.RequireComponent<KZ_Effects_WinConfettiPlayer>().Play();
    case Operation::TakePhoto:
      // Saving comes first, since the next line loads the photo back under the same id.
      object.RequireComponent<KZ_Photo_PhotoSaveAndReloadTest>().TakeAndSavePhoto(kPhotoId);
      return object.RequireComponent<KZ_Photo_PhotoSaveAndReloadTest>().LoadAndSetPhoto(kPhotoId);
    case Operation::SumTextures:
      return object.RequireComponent<TextureTester>().Sum();
    case Operation::MaskTextures:
      return object.RequireComponent<TextureTester>().Mask();
    case Operation::ClearExceptMask:
      return object.RequireComponent<TextureTester>().ClearExceptMask();
    case Operation::LogColor:
      return object.RequireComponent<ColorDataTest>().OnColorSelected();
    case Operation::SetGuide:
      return object.RequireComponent<GuidesTester>().SetGuide(TypeOfGuide::DotsHandTap, Screen::Size() / 2.0f, 1, true);
    case Operation::ShowInterstitial:
      return object.RequireComponent<AdsTester>().ShowInterstitial();
    case Operation::SetRoundBar:
      // The signal carries the bar's id, not the bar itself; the target only supplies that id.
      return RoundBarControl::SetTarget.Emit(object.RequireComponent<RoundBarControl>().id, NextValue());
    case Operation::Spray:
      // Sent without reference to the target, which must still be set because it is dereferenced
      // above.
      return KZ_Events_Objects_Spray::Send();
    case Operation::CallGuides: {
      const std::string& id = object.RequireComponent<KZ_Guide_Guide>().id;
      auto& guides = KZ_Guide_GuidesManager::Instance();
      // Even counts activate and odd ones complete: the first click begins the guides, the second
      // ends them, the third begins them again.
      return clicks_++ % 2 == 0 ? guides.Activate(id) : guides.Complete(id);
    }
    case Operation::TakePortrait:
      // The count is 0 on the first click only, so later clicks stop here.
      if (clicks_++ > 0) return;
      return CharacterCameraHelper::StartShooting(object.RequireComponent<MiniGameChooseBattleCharacter>());
    case Operation::CloseScene:
      return object.GetScene().Unload();
  }
}

void WorkshopTab::OnPointerClick(const PointerEvent&) {
  // The bench itself is among the children, so the one loop switches it on and the rest off. It
  // needs a parent, and anything else under that parent is switched off too.
  for (SceneObject* other : bench->Parent()->Children()) other->SetActive(other == bench.Get());
}

void WorkshopTool::Describe(Fields& fields) {
  ToolBase::Describe(fields);
  fields.Add("camera", camera);
}

void WorkshopTool::OnCreate() {
  // There is no eye to take its places from.
  setInOutToolPositionsAutomatic = false;
  // Comes after the flag is cleared, so that the automatic placing is already off when the
  // positions are filled in.
  SetInOutToolsIfNotSet();
}

void WorkshopTool::OnStart() {
  // The camera is handed the tool in the callback rather than at once, so that it does not follow
  // the flight in. A tool without a camera is activated all the same.
  ActiveTheTool([this] {
    if (camera) camera->Initialize(Owner());
  });
}
