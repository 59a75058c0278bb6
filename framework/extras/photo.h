#pragma once

#include "framework/core/save_store.h"

class Camera;
class Sprite;
class SpriteRenderer;
class Texture;

/// Takes photos with a camera of its own, which draws nothing in between, and keeps them by id.
class KZ_Photo_RenderTextureSaver : public Component {
 public:
  void Describe(Fields& fields) override;

  std::shared_ptr<Texture> CamCapture() const;
  /// Takes a photo, in place of any with that id.
  std::shared_ptr<Sprite> Save(const std::string& imageID);
  /// Throws `std::out_of_range` for an id that was never saved.
  std::shared_ptr<Sprite> GetImage(const std::string& imageID) const { return _photos.at(imageID); }

  Ref<Camera> cam;  ///< Its target texture gives the photos' size.

 private:
  void OnCreate() override;

  std::map<std::string, std::shared_ptr<Sprite>> _photos;
};

struct KZ_Photo_TextureSaveData : KZ_SavingSystem_SaveData {
  static constexpr const char* kRecordName = "PhotoSystem.Scripts.Data.KZ_Photo_TextureSaveData";
  void Describe(Fields& fields);

  Bytes rawTextureData;  ///< Red, green, blue and alpha, in rows from the top.
  int width = 0;
  int height = 0;
};

/// Keeps the photos of the saver on its object in the save store, one file for each id.
class KZ_Photo_PhotoSaveAndReload : public Component {
 public:
  void TakeAndSavePhoto(const std::string& photoID) const;
  /// Throws `DataError` for a photo that was never saved, or whose pixels do not fit its size.
  static std::shared_ptr<Texture> LoadPhoto(const std::string& photoID);
};

/// Shows what the `KZ_Photo_PhotoSaveAndReload` on its object has saved.
class KZ_Photo_PhotoSaveAndReloadTest : public Component {
 public:
  void Describe(Fields& fields) override;

  void TakeAndSavePhoto(const std::string& id) const;
  void LoadAndSetPhoto(const std::string& id) const;

  Ref<SpriteRenderer> spriteRenderer;
};
