/*
 * Dresses a model and makes up her face. On creation she gets her own copy of the face material,
 * an empty stack of overlays on it, and lists of her wearable objects by kind. From then on
 * `SetUpgrade` sends make-up to the face and other picks to the objects. Her camera's holder hangs
 * on the head bone, so the shot follows her head.
 */
#include "game/battle/character.h"

#include "game/character/character.h"
#include "game/character/face.h"
#include "game/character/timelines.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace {

using Character = MiniGameChooseBattleCharacter;

template <class Kind>
Character::Items OfKind(Character::Items items) {
  // Drops the items whose option is not a `Kind`. The list came by value, so the caller's own
  // stays whole.
  std::erase_if(items, [](const auto& item) { return !dynamic_cast<const Kind*>(item->upgradeType.get()); });
  return items;
}

}  // namespace

void Character::Describe(Fields& fields) {
  fields.Require("characterTimelineController", characterTimelineController);
  fields.Require("faceRenderer", faceRenderer);
  fields.Require("defaultMaterial", defaultMaterial);
  fields.Require("headBone", headBone);
  fields.Require("shootingCamera", shootingCamera);
  fields.Add("faceTextureDataProvider", faceTextureDataProvider);
}

void Character::SetObjects() {
  headBone = VelmoraCharacter::GetTransformContains(Owner(), {"Head"});
  // The camera must be on the holder's first child.
  shootingCamera =
      Ref(Owner().Find("ChooseBattleCharacterRenderCameraHolder"))->Children().at(0)->GetComponent<Camera>();
  faceRenderer = Ref(Owner().Find("Face"))->RequireComponent<Renderer>();
  characterTimelineController = Owner().GetComponentInChildren<CharacterTimelineController>();
  defaultMaterial = faceRenderer->SharedMaterial();
}

void Character::OnCreate() {
  // A copy of her own keeps overlays on this face from showing on another model that uses the same
  // default material.
  faceRenderer->SetOwnMaterial(defaultMaterial->Copy());
  // Make-up is laid over the face's own picture, which both sides share: kept from now, it is not decoded again then.
  faceRenderer->OwnMaterial()->PreloadSurface();
  // Has to follow the line that sets the own material, because the overlays are initialised with
  // it.
  MiniGameChooseBattleCharacterHelper::SetUp(*this, *faceRenderer, faceTextureDataProvider.defaultTexture);
  // Items that are not picked are inactive; without them in the search they would be missing from
  // the lists and could never be shown.
  const auto found = Owner().GetComponentsInChildren<MiniGameChooseBattleObject>(Inactive::Include);
  _chooseBattleObjects.assign(found.begin(), found.end());
  clothes = OfKind<MiniGameChooseBattleClothesUpgradeTypeEnum>(_chooseBattleObjects);
  hairs = OfKind<MiniGameChooseBattleHairUpgradeTypeEnum>(_chooseBattleObjects);
  props = OfKind<MiniGameChooseBattlePropsUpgradeTypeEnum>(_chooseBattleObjects);
  SetRenderCameraInPlace();
}

void Character::SetUpgrade(const BattleOption& upgradeTypeEnum) {
  // Make-up is recognised by its interface, so a further kind of make-up option needs no change
  // here.
  const auto* makeUp = dynamic_cast<const IMakeUpUpgrade*>(upgradeTypeEnum.get());
  makeUp ? SetMakeUpUpgrade(*makeUp) : SetActiveUpgrade(upgradeTypeEnum);
}

void Character::SetMakeUpUpgrade(const IMakeUpUpgrade& upgradeTypeEnum) {
  // One option may bring several slots, and they are laid in the order in which it lists them.
  for (const ChooseBattleMakeUpSlotData& slot : upgradeTypeEnum.GetMakeUpSlots()) {
    faceRenderer->Owner().RequireComponent<FaceWithBlendshapes>().Borrow(slot.albedoTexture);
    faceTextureDataProvider.ReserveSlot(slot);
  }
}

void Character::SetActiveUpgrade(const BattleOption& upgradeTypeEnum) {
  const auto& picked = *upgradeTypeEnum;
  for (const auto& item : _chooseBattleObjects) {
    // `typeid` on the references compares the options' actual classes, so only items of the picked
    // kind are touched: a hair pick shows its hair and hides the other hairs, while clothes and
    // props stay as they are.
    if (const auto& own = *item->upgradeType; typeid(own) == typeid(picked)) item->ShowIfPicked(upgradeTypeEnum);
  }
}

Camera& Character::ShootingCamera() const { return *shootingCamera; }

std::vector<Renderer*> Character::GetTargetRenderers() const {
  return Owner().GetComponentsInChildren<Renderer>(Inactive::Include);
}

void Character::SetRenderCameraInPlace() {
  // The holder is moved and not the camera, so the camera keeps its own offset and angle within it
  // and the framing stays the same.
  SceneObject& holder = *Ref(shootingCamera->Owner().Parent());
  holder.SetParent(&*headBone);
  // Reset after the change of parent, since local values are relative to the new parent, the head
  // bone.
  holder.SetLocalPosition(Vec3(0));
  holder.SetLocalRotation(kNoRotation);
  holder.SetLocalScale(Vec3(1));
  shootingCamera->Owner().SetLocalScale(Vec3(1));
}

void MiniGameChooseBattleCharacterHelper::SetUp(IMiniGameChooseBattleCharacter& character, Renderer& faceRenderer,
                                                std::shared_ptr<Texture> defaultTexture) {
  ChooseBattleFaceTextureDataProvider provider;
  provider.defaultTexture = std::move(defaultTexture);
  provider.Init(faceRenderer.OwnMaterial());
  // Replaces the whole provider, so slots reserved in the earlier one do not carry over.
  character.SetFaceTextureDataProvider(std::move(provider));
}
