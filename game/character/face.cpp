#include "game/character/face.h"

#include "game/character/character.h"
#include "game/treatment/treatment.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"

void FaceWithBlendshapes::Describe(Fields& fields) { fields.Require("characterUvlFaceType", characterUvlFaceType); }

void FaceWithBlendshapes::OnEnable() {
  if (auto* client = Owner().GetComponentInParent<VelmoraCharacter>()) client->faceWithBlendShapes = this;
}

SkinnedMeshRenderer& FaceWithBlendshapes::SkinnedMeshRenderer() const {
  return Owner().RequireComponent<::SkinnedMeshRenderer>();
}

const std::shared_ptr<Material>& FaceWithBlendshapes::GetInstantiatedMaterial() {
  if (!std::exchange(_isMaterialInstantiated, true)) SkinnedMeshRenderer().SetOwnMaterial(characterUvlFaceType->Copy());
  return SkinnedMeshRenderer().OwnMaterial();
}

void FaceWithBlendshapes::SetFaceType(std::shared_ptr<Material> material) {
  characterUvlFaceType = std::move(material);
  SkinnedMeshRenderer().SetSharedMaterial(characterUvlFaceType);
  _isMaterialInstantiated = false;
}

FaceScarHandler& FaceWithBlendshapes::FaceScarHandler() {
  if (!_faceScarHandler) {
    LoadVeinDataIfNotExist();
    GetInstantiatedMaterial();
    _faceScarHandler.emplace().Init(_veinData, SkinnedMeshRenderer(),
                                    characterUvlFaceType->GetTexture("_OriginalTexture"));
  }
  return *_faceScarHandler;
}

void FaceWithBlendshapes::LoadVeinDataIfNotExist() {
  if (_veinData) return;
  const LevelStateData* cleaning =
      VelmoraGameStateManager::Instance->CurrentLevel().GetStateData(VelmoraStates::CleaningState);
  _veinData = cleaning && cleaning->veinData ? cleaning->veinData : VeinData::Read();
}
