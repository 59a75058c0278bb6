/*
 * Shared groundwork for painting steps. Her eyes are shut and the face is baked into a collider
 * after a pause; only then can Offer aim a tool at it, either by showing a bar or by bringing in a
 * given look. DeactivateTool clears tool, bar and mirror, and Undo restarts a coat once its tool
 * has left.
 */
#include "game/treatment/make_up_base.h"

#include "framework/events/events.h"
#include "game/character/face.h"
#include "game/character/timelines.h"
#include "game/screens/buttons.h"
#include "game/screens/choose_bar.h"
#include "game/tools/aiming.h"
#include "game/tools/eyeliner.h"
#include "game/tools/upgrader.h"
#include "platform/base/random.h"
#include "platform/render/skinned_mesh_renderer.h"

void EyelidMakeUpStateHolder::Describe(Fields& fields) {
  fields.Require("eyeShadowTool", eyeShadowTool);
  fields.Add("glitterTool", glitterTool);
  fields.Require("eyelinerTool", eyelinerTool);
  fields.Require("eyeShadowSmall", eyeShadowSmall);
}

void LipsMakeUpStateHolder::Describe(Fields& fields) { fields.Require("toolLipstick", toolLipstick); }

float VelmoraMakeUpBaseState::Coat::Score(const UpgradeKind& picked, int least, int most) const {
  constexpr int kPerfect = 100;
  // A given look, or no wish at all, also scores 100. Otherwise 40 and 60 yield a whole number
  // from 40 to 60; the 1 is added because the upper bound is left out.
  return isGiven || !wanted || picked == wanted ? kPerfect : Random::Range(least, most + 1);
}

void VelmoraMakeUpBaseState::StartState() {
  VelmoraBaseState::StartState();
  Timelines().StopIdleAndCloseEyes();
  Client().faceWithBlendShapes->PrepareForMakeUp();
}

void VelmoraMakeUpBaseState::OnExit() {
  VelmoraBaseState::OnExit();
  Holder().paintMirror->SetActive(false);
  // There is no collider yet if the step is left before the pause in BakeFaceWhenStill has run
  // out.
  if (_colliderObject) _colliderObject->Owner().Destroy();
}

void VelmoraMakeUpBaseState::OnButtonClicked(const std::string& buttonID) {
  VelmoraBaseState::OnButtonClicked(buttonID);
  if (buttonID != UndoButton::kId) return;
  ShowAd(UndoButton::kAdLocation, [this] {
    ClearMakeUp();
    KZ_Events_HideUIItemEvent::Send(UndoButton::kId);
  });
}

void VelmoraMakeUpBaseState::BakeFaceWhenStill(Action then) {
  After(kPause, [this, then] {
    // Must be set before `then` runs, since SetTargetMesh hands this collider to the tool.
    _colliderObject = CreateMeshColliderOfFace();
    then();
  });
}

MeshCollider& VelmoraMakeUpBaseState::CreateMeshColliderOfFace() const {
  SkinnedMeshRenderer& face = Client().faceWithBlendShapes->SkinnedMeshRenderer();
  SceneObject& object = SceneObject::Create(face.Owner().name);
  object.SetRotation(FromEuler({0, 180, 0}));
  // The baked mesh is a snapshot of the face as it is now and does not follow later movement,
  // hence the wait for her to rest.
  return object.AddComponent<MeshCollider>([&](MeshCollider& collider) { collider.mesh = face.BakeMesh(); });
}

void VelmoraMakeUpBaseState::SetTargetMesh(ToolMakeUpBase& tool) const {
  tool.toolEffectorPositionSetter->targetCollider = _colliderObject;
}

void VelmoraMakeUpBaseState::Offer(const Coat& coat) {
  SetTargetMesh(coat.tool);
  if (!coat.isGiven) {
    // Inactive bars are searched too, because the suggestion is set before the bar is shown.
    for (UiChooseBarBase* bar : Scene::FindComponents<UiChooseBarBase>(Inactive::Include)) {
      if (bar->GetID() == coat.barId) bar->suggestedLook = coat.wanted;
    }
    KZ_Events_ShowUIItemEvent::Send(coat.barId);
    return UIEvents::ShowReminderUI.Emit(coat.tool.toolType);
  }
  // No bar is shown for a given look, so the player could not make up for a missing one.
  if (!coat.wanted) throw DataError(fmt::format("{} is hidden, and the level names no look", coat.barId));
  coat.tool.CurrentUpgrade = coat.wanted;
  coat.tool.ActiveTheTool(nullptr);
  coat.tool.Owner().RequireComponent<ToolUpgrader>().UpgradeItems(coat.wanted);
}

void VelmoraMakeUpBaseState::ActivateMirrorIfOneEye() const {
  if (!CanUseBothEyes()) Holder().paintMirror->SetActive(true);
}

void VelmoraMakeUpBaseState::DeactivateTool(const Coat& coat, Action onComplete) {
  // The buttons take a moment to go, and must not finish the coat twice.
  OnOkayButtonClickAction = nullptr;
  HideOkayButton();
  KZ_Events_HideUIItemEvent::Send(coat.barId);
  UIEvents::HideReminderUI.Emit(coat.tool.toolType);
  coat.tool.DeactivateTheTool();
  Holder().paintMirror->SetActive(false);
  if (onComplete) After(kPause, std::move(onComplete));
}

void VelmoraMakeUpBaseState::Undo(ToolMakeUpBase& tool, Action restart) {
  if (!tool.IsInUse()) return;
  tool.DeactivateForClearMakeUp();
  // The restart waits for the tool's flight, so it does not call the tool back while it is still
  // leaving.
  After(ToolBase::kFlightSeconds, std::move(restart));
}

Action VelmoraMakeUpBaseState::CopyOf(ToolMakeUpBase& tool) {
  // A look that was undone, or never drawn, is not on this eye either.
  if (!tool.CanAutoCompleteOnDeactivate) return nullptr;
  // The look is copied now, as the tool's current one may have changed by the time this runs.
  return {&tool, [&tool, look = tool.CurrentUpgrade] { tool.OnSkipEye(look); }};
}
