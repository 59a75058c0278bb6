#pragma once

#include "platform/scene/component.h"

class Material;
class Renderer;
class Texture;

/// The face's texture with the irritated skin that cleaning takes away.
class VeinData : public DataAsset {
 public:
  /// The one for levels that name none.
  static std::shared_ptr<const VeinData> Read() { return Assets::Load<const VeinData>("VeinData1"); }
  void Describe(Fields& fields) override;

  std::shared_ptr<Texture> wholeVeinTexture;
  std::shared_ptr<Texture> rightEyeVeinTexture;
};

/// Takes a face from veins around both eyes, through veins around the right eye, to clean skin.
class FaceScarHandler {
 public:
  void Init(std::shared_ptr<const VeinData> veinData, Renderer& face, std::shared_ptr<Texture> cleanTexture);
  /// One stage on. A clean face stays clean.
  void CleanScar();

  static void SetTextures(Material& material, const std::shared_ptr<Texture>& texture);
  static bool IsMakeUpShader(const Material& material);
  static const char* GetMainTextureName(const Material& material);
  static const char* GetEmissionTextureName(const Material& material);

  std::shared_ptr<Texture> CleanTexture;

 private:
  std::shared_ptr<const VeinData> veinData_;
  Ref<Renderer> face_;
  int _currentStage = 0;
};
