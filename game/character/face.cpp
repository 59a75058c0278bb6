/*
 * Manages the face's material and the painted sets that sit on it. A template is shared until
 * something needs to change it; then GetInstantiatedMaterial puts a copy on the renderer, and
 * painting and scars go on from there. Sets are looked up by slot data and shared between callers,
 * with a user count kept apart from the list of sets. SavedMakeUpMaterial is a separate copy that
 * holds snapshots.
 */
#include "game/character/face.h"

#include "game/character/character.h"
#include "game/treatment/treatment.h"
#include "platform/paint/paintable_texture.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"

void FaceWithBlendshapes::Describe(Fields& fields) { fields.Require("characterUvlFaceType", characterUvlFaceType); }

void FaceWithBlendshapes::OnCreate() { SavedMakeUpMaterial = characterUvlFaceType->Copy(); }

void FaceWithBlendshapes::OnDestroy() {
  for (const std::shared_ptr<Texture>& look : borrowed_) look->Unload();
}

void FaceWithBlendshapes::OnEnable() {
  if (auto* client = Owner().GetComponentInParent<VelmoraCharacter>()) client->faceWithBlendShapes = this;
}

SkinnedMeshRenderer& FaceWithBlendshapes::SkinnedMeshRenderer() const {
  return Owner().RequireComponent<::SkinnedMeshRenderer>();
}

const std::shared_ptr<Material>& FaceWithBlendshapes::GetInstantiatedMaterial() {
  // The flag is raised and tested in one step, so only the first call after creation or
  // SetFaceType copies the template; later calls return the material already on the renderer.
  if (!std::exchange(_isMaterialInstantiated, true)) SkinnedMeshRenderer().SetOwnMaterial(characterUvlFaceType->Copy());
  return SkinnedMeshRenderer().OwnMaterial();
}

void FaceWithBlendshapes::SetFaceType(std::shared_ptr<Material> material) {
  characterUvlFaceType = std::move(material);
  SkinnedMeshRenderer().SetSharedMaterial(characterUvlFaceType);
  // Without this reset, GetInstantiatedMaterial would skip the copy and would not follow the new
  // template.
  _isMaterialInstantiated = false;
}

void FaceWithBlendshapes::PrepareForMakeUp() {
  constexpr const char* kAnyOverlay = "_OverlayTexture4";
  Material& material = *GetInstantiatedMaterial();
  // A one-pixel texture is enough to fill the slot; an overlay that is already there is left
  // alone.
  if (!material.GetTexture(kAnyOverlay)) material.SetTexture(kAnyOverlay, std::make_shared<Texture>(Bitmap(1, 1)));
}

std::shared_ptr<PaintableTexturesData> FaceWithBlendshapes::GetPaintableForMaterial(
    int materialIndex, const std::string& mainTextureName, const std::string& emissionTextureName, bool isNormalMap) {
  const PaintableTexturesSlotData slots{materialIndex, mainTextureName, emissionTextureName,
                                        isNormalMap ? PaintableTexturesSlotData::kNormalMap : ""};
  // Counts the caller whether or not a set exists. Two requests for the same slots give one set
  // and a count of 2; two releases bring it to 0 and leave the set listed.
  ++PaintableTexturesCurrentUsingCount[slots];
  // The count does not tell whether there is a set: one may be left unbaked without users, or be cleared under them.
  if (auto set = GetPaintableTextureForSlot(slots)) return set;
  GetInstantiatedMaterial();
  CurrentPaintableTexturesData.push_back(std::make_shared<PaintableTexturesData>(*this, slots));
  CurrentPaintableTexturesData.back()->Activate();
  return CurrentPaintableTexturesData.back();
}

void FaceWithBlendshapes::ReleaseTexture(const PaintableTexturesSlotData& slots) {
  int& users = PaintableTexturesCurrentUsingCount[slots];
  // A release too many stops at 0, so the next request still counts as 1.
  users = std::max(0, users - 1);
}

std::shared_ptr<PaintableTexturesData> FaceWithBlendshapes::GetPaintableTextureForSlot(
    const PaintableTexturesSlotData& slots) const {
  const auto found = std::ranges::find(CurrentPaintableTexturesData, slots, &PaintableTexturesData::GetSlotData);
  return found == CurrentPaintableTexturesData.end() ? nullptr : *found;
}

void FaceWithBlendshapes::SaveMakeUpMaterial(const PaintableTexturesData& set) {
  for (const PaintableTexture* texture : set.Textures())
    SavedMakeUpMaterial->SetTexture(texture->slot.name, texture->Snapshot());
}

void FaceWithBlendshapes::Borrow(const std::shared_ptr<Texture>& look) {
  if (look) borrowed_.emplace_back(look)->Preload();
}

FaceScarHandler& FaceWithBlendshapes::FaceScarHandler() {
  if (!_faceScarHandler) {
    LoadVeinDataIfNotExist();
    GetInstantiatedMaterial();
    // The original look is read from the template, not from the copy on the renderer, which may
    // already be painted.
    _faceScarHandler.emplace().Init(_veinData, SkinnedMeshRenderer(),
                                    characterUvlFaceType->GetTexture("_OriginalTexture"));
  }
  return *_faceScarHandler;
}

void FaceWithBlendshapes::LoadVeinDataIfNotExist() {
  if (_veinData) return;
  const LevelStateData* cleaning =
      VelmoraGameStateManager::Instance->CurrentLevel().GetStateData(VelmoraStates::CleaningState);
  // The level's own veins win; without a cleaning state, or with one that names none, the general
  // data is read.
  _veinData = cleaning && cleaning->veinData ? cleaning->veinData : VeinData::Read();
}
