/*
 * Runs a make-up tool from the moment it is picked until its look is finished on the face.
 * Activation obtains the paintable textures and points the painters at them, but the painters are
 * switched on only when the tool has arrived. Putting it away normally leaves clones of the
 * painters on the client's head, which complete the look and then give the textures back. Undo and
 * skipping an eye clear CanAutoCompleteOnDeactivate, so that a later deactivation releases the
 * textures without painting again.
 */
#include "game/tools/make_up.h"

#include "framework/events/events.h"
#include "game/character/face.h"
#include "game/character/face_guides.h"
#include "game/screens/buttons.h"
#include "game/tools/aiming.h"
#include "game/tools/tool_hints.h"
#include "game/treatment/treatment.h"
#include "platform/paint/painters.h"
#include "platform/tween/tween.h"

namespace {

constexpr float kHideSeconds = 0.5f;

// Auto-completion blends the look in softly, and then makes sure of it.
constexpr float kSoftSeconds = 3;
// Counted from the same moment as kSoftSeconds, so the hard, opaque pass gets the remaining 5 - 3
// = 2 seconds. It must stay the longer of the two, or the copies are destroyed before that pass.
constexpr float kAutoCompleteSeconds = 5;
constexpr float kSoftOpacity = 0.25f;
constexpr float kFinalHardness = 30;
constexpr float kWholeFaceRadius = 1;

VelmoraCharacter& Client() { return *Treatment().velmoraCharacter; }

}  // namespace

void ToolMakeUpBase::Describe(Fields& fields) {
  ToolBase::Describe(fields);
  fields.Require("painters", painters);
  fields.Add("emissionPainters", emissionPainters);
  fields.Add("normalPainters", normalPainters);
  fields.Add("targetPaintMaterialIndex", targetPaintMaterialIndex);
  fields.Require("mainTextureName", mainTextureName);
  fields.Require("emissionTextureName", emissionTextureName);
  fields.Require("toolEffectorPositionSetter", toolEffectorPositionSetter);
  fields.Add("autoCompletePosition", autoCompletePosition);
  fields.Add("showProgressBar", showProgressBar);
  fields.Add("showFaceGuide", showFaceGuide);
  fields.Add("faceGuideId", faceGuideId);
  fields.Add("autoCompleteRadius", autoCompleteRadius);
}

FaceWithBlendshapes& ToolMakeUpBase::FaceWithBlendShapes() { return *Client().faceWithBlendShapes; }

PaintableTexturesSlotData ToolMakeUpBase::GetSlotData() const {
  return {targetPaintMaterialIndex, mainTextureName, emissionTextureName,
          IsPaintingNormalMap() ? PaintableTexturesSlotData::kNormalMap : ""};
}

std::vector<Ref<SpherePainter>> ToolMakeUpBase::GetAllPainters() const {
  std::vector all = painters;
  all.insert(all.end(), emissionPainters.begin(), emissionPainters.end());
  all.insert(all.end(), normalPainters.begin(), normalPainters.end());
  return all;
}

void ToolMakeUpBase::ActiveTheTool(Action onCompleteAction) {
  // Otherwise one undo or skip would leave every later look unfinished.
  CanAutoCompleteOnDeactivate = true;
  // Off during the flight, so that the tip leaves no paint on its way in. The completion callback
  // turns them on.
  SetPaintersEnabled(false);
  ToolBase::ActiveTheTool({this, [this, onCompleteAction] {
                             SetPaintersEnabled(true);
                             SetGuide();
                             onCompleteAction();
                           }});
  // A second pick can come while it is flying in.
  if (!std::exchange(isInUse_, true)) SetPaintableTexture();
  // Done on every activation, so a second pick in mid-flight changes the look but keeps the
  // textures already obtained.
  SetTargetTexture();
  if (showProgressBar) ToolProgress::ShowEmpty();
}

void ToolMakeUpBase::SetPaintableTexture() {
  FaceWithBlendshapes& face = FaceWithBlendShapes();
  _paintableTextures = face.GetPaintableForMaterial(targetPaintMaterialIndex, mainTextureName, emissionTextureName,
                                                    IsPaintingNormalMap());
  face.SaveMakeUpMaterial(*_paintableTextures);
}

void ToolMakeUpBase::SetTargetTexture() {
  for (const Ref<SpherePainter>& painter : painters) {
    ConfigurePaintSphere(*painter, CurrentUpgrade->paintTexture, CurrentUpgrade->color);
    painter->target = _paintableTextures->mainTexture;
  }
  for (const Ref<SpherePainter>& painter : emissionPainters) {
    ConfigurePaintSphere(*painter, CurrentUpgrade->emissionTexture, CurrentUpgrade->emissionColor);
    painter->target = _paintableTextures->emissionTexture;
  }
  // These get only a target. Their texture and colour stay as they were set up, since the upgrade
  // is not consulted for them.
  for (const Ref<SpherePainter>& painter : normalPainters) painter->target = _paintableTextures->normalTexture;
}

void ToolMakeUpBase::ConfigurePaintSphere(SpherePainter& painter, const std::shared_ptr<Texture>& texture,
                                          Color color) const {
  FaceWithBlendShapes().Borrow(texture);
  painter.texture = texture;
  painter.color = color;
}

void ToolMakeUpBase::SetPaintersEnabled(bool enabled) const {
  for (const Ref<SpherePainter>& painter : GetAllPainters()) {
    painter->SetEnabled(enabled);
    painter->Owner().RequireComponent<HitNearby>().SetEnabled(enabled);
  }
}

void ToolMakeUpBase::SetGuide() {
  ShowHint(TypeOfGuide::HandInfinity);
  if (showFaceGuide) Client().characterFaceGuideController->ShowGuide(faceGuideId, true);
}

void ToolMakeUpBase::OnToolStartedApply() {
  ToolBase::OnToolStartedApply();
  MarkProgress();  // Wherever it goes on the face, it paints.
  SetIsOkayButtonActivated(true);
}

void ToolMakeUpBase::DeactivateTheTool() {
  KZ_Events_HideUIItemEvent::Send(UndoButton::kId);
  ToolBase::DeactivateTheTool();
  if (showProgressBar) ToolProgress::Hide();
  // Cleared only after the base call, because OnDeactivateOnlyIfNotActivated reads it. The
  // exchange also keeps a repeated deactivation from hiding the guide twice.
  if (std::exchange(isInUse_, false) && showFaceGuide) Client().characterFaceGuideController->HideGuide(faceGuideId);
  SetPaintersEnabled(false);
}

void ToolMakeUpBase::OnDeactivateOnlyIfActivated() {
  // Auto-completion still needs the textures and releases them itself, seconds later. Without it
  // nothing more will be painted, so they are released at once.
  CanAutoCompleteOnDeactivate ? AutoComplete() : ReleaseTexture();
  Tween::Delay(this, kHideSeconds, [this] { Owner().SetActive(false); }).SetId(ToolDeactivateAnimID());
}

void ToolMakeUpBase::OnDeactivateOnlyIfNotActivated() {
  // The textures are taken at the start of activation, so a tool put away before it arrives
  // already holds them.
  if (isInUse_) ReleaseTexture();
}

void ToolMakeUpBase::ReleaseTexture() const { FaceWithBlendShapes().ReleaseTexture(GetSlotData()); }

void ToolMakeUpBase::DeactivateForClearMakeUp() {
  // Has to precede DeactivateTheTool, or putting the tool away would paint back the look that is
  // being cleared.
  CanAutoCompleteOnDeactivate = false;
  _paintableTextures->ClearMakeUp(mainTextureName, emissionTextureName, PaintableTexturesSlotData::kNormalMap);
  DeactivateTheTool();
  // For the first eye's auto-completion, which has lost its set.
  ReleaseTexture();
}

void ToolMakeUpBase::OnSkipEye(std::shared_ptr<const MakeUpUpgradeBase> kind) {
  // Leaves the current look and the textures untouched when there is nothing to give.
  if (!kind) return;
  CurrentUpgrade = std::move(kind);
  SetPaintableTexture();
  SetTargetTexture();
  // AutoComplete clones the painters as they stand and activates only the cloned object, so the
  // components must be on beforehand.
  SetPaintersEnabled(true);
  if (CanAutoCompleteOnDeactivate) AutoComplete();
  // The eye is finished now. Deactivating the tool later would otherwise complete the same look a
  // second time.
  CanAutoCompleteOnDeactivate = false;
}

void ToolMakeUpBase::AutoComplete() {
  SceneObject& holder = CreatePaintersForAutoCompletion();
  // By then the level and this tool may be gone, and the client on her way out.
  Tween::Delay(&holder, kAutoCompleteSeconds, [&holder, set = _paintableTextures] {
    // The copies go first, so nothing is painting on the textures when they are released and
    // removed.
    holder.DestroyImmediately();
    if (set->IsGone()) return;
    set->FaceWithBlendShapes->ReleaseTexture(set->GetSlotData());
    // Another tool or the other eye may still hold the same slot. The set is then left in place,
    // and whoever releases it last removes it.
    if (!set->FaceWithBlendShapes->IsTextureBeingUsed(set->GetSlotData())) set->RemovePaintableTextures();
  });
}

SceneObject& ToolMakeUpBase::CreatePaintersForAutoCompletion() const {
  SceneObject& holder = SceneObject::Create("PainterHolder", &Client().HeadBone());
  for (const Ref<SpherePainter>& painter : GetAllPainters()) {
    SpherePainter& copy = CopySphereForAutoCompletion(*painter, holder);
    // Tied to the copy and not to the tool, which may be gone when the three seconds are over.
    Tween::Delay(&copy, kSoftSeconds, [&copy] {
      copy.hardness = kFinalHardness;
      copy.opacity = 1;
    });
    // From here on only the copy paints. SetTargetTexture gives the original a target again at the
    // next activation.
    painter->target = nullptr;
  }
  return holder;
}

SpherePainter& ToolMakeUpBase::CopySphereForAutoCompletion(const SpherePainter& painter, SceneObject& parent) const {
  const SceneObject& anchor = Client().CharacterFacePositionsForAutoComplete().GetAutoCompletePositions(
      autoCompletePosition, VelmoraTargetEyeHelper::TargetEyeSide);
  SceneObject& object = painter.Owner().Clone(&parent);
  object.SetPosition(anchor.Position());
  // The original is on only while a finger is down.
  object.SetActive(true);
  auto& copy = object.RequireComponent<SpherePainter>();
  // Without two-eye play there is no other eye to spare, so the radius is 1 instead of
  // autoCompleteRadius.
  copy.radius = VelmoraGameStateManager::CanUseBothEyes() ? autoCompleteRadius : kWholeFaceRadius;
  copy.opacity = kSoftOpacity;
  return copy;
}
