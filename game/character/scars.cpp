/*
 * Shows the stages of a face's irritated skin by swapping one texture into both the main and the
 * emission slot of its material. Init must come first, as it stores the renderer and textures that
 * CleanScar uses. The slot names depend on the material's shader.
 */
#include "game/character/scars.h"

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

void VeinData::Describe(Fields& fields) {
  fields.Require("wholeVeinTexture", wholeVeinTexture);
  fields.Require("rightEyeVeinTexture", rightEyeVeinTexture);
}

void FaceScarHandler::Init(std::shared_ptr<const VeinData> veinData, Renderer& face,
                           std::shared_ptr<Texture> cleanTexture) {
  _currentStage = 0;
  veinData_ = std::move(veinData);
  face_ = face;
  CleanTexture = std::move(cleanTexture);
  SetTextures(*face.OwnMaterial(), veinData_->wholeVeinTexture);
  veinData_->rightEyeVeinTexture->Preload();
  CleanTexture->Preload();
}

void FaceScarHandler::CleanScar() {
  // The first call after Init sees 0 and shows the right eye's veins, the second sees 1 and shows
  // the clean texture, and from 2 on the material is left alone.
  const int stage = _currentStage++;
  if (stage < 2) SetTextures(*face_->OwnMaterial(), stage == 0 ? veinData_->rightEyeVeinTexture : CleanTexture);
}

void FaceScarHandler::SetTextures(Material& material, const std::shared_ptr<Texture>& texture) {
  material.SetTexture(GetMainTextureName(material), texture);
  material.SetTexture(GetEmissionTextureName(material), texture);
}

bool FaceScarHandler::IsMakeUpShader(const Material& material) { return material.ShaderName() == "MakeUpShader"; }

const char* FaceScarHandler::GetMainTextureName(const Material& material) {
  return IsMakeUpShader(material) ? "_OriginalTexture" : "_MainTex";
}

const char* FaceScarHandler::GetEmissionTextureName(const Material& material) {
  return IsMakeUpShader(material) ? "_OriginalEmissionTexture" : "_EmissionMap";
}
