#pragma once

#include "game/battle/face_overlays.h"
#include "game/battle/portraits.h"
#include "platform/scene/component.h"

class CharacterTimelineController;

/// Something that the character wears when its option is picked.
class IChooseBattleObject {
 public:
  virtual const BattleOption& UpgradeType() const = 0;
  virtual SceneObject& Item() const = 0;

  void ShowIfPicked(const BattleOption& pick) const { Item().SetActive(UpgradeType() == pick); }

 protected:
  ~IChooseBattleObject() = default;
};

/// Several may stand for one option, as a top and its skirt do.
class MiniGameChooseBattleObject : public Component, public IChooseBattleObject {
 public:
  void Describe(Fields& fields) override { fields.Require("upgradeType", upgradeType); }
  const BattleOption& UpgradeType() const override { return upgradeType; }
  SceneObject& Item() const override { return Owner(); }

  BattleOption upgradeType;
};

/// Marks what she wears until something is picked in its place.
class MiniGameChooseBattleDefaultObject : public Component {};

// These mark the parts of her that take make-up and lipstick.
class MiniGameChooseBattleEyesMakeupUpgrade : public Component {};
class MiniGameChooseBattleLipsMakeupUpgrade : public Component {};

class IMiniGameChooseBattleCharacter {
 public:
  virtual ChooseBattleFaceTextureDataProvider& FaceTextureDataProvider() = 0;
  virtual void SetFaceTextureDataProvider(ChooseBattleFaceTextureDataProvider provider) = 0;

 protected:
  ~IMiniGameChooseBattleCharacter() = default;
};

/// The model whom both competitors dress. She is created with a clean face, and so is every copy of her.
class MiniGameChooseBattleCharacter : public Component,
                                      public ICharacterCameraImplementation,
                                      public IMiniGameChooseBattleCharacter {
 public:
  using Items = std::vector<Ref<MiniGameChooseBattleObject>>;

  void Describe(Fields& fields) override;
  /// For designers: finds her parts by their names.
  void SetObjects();

  void SetUpgrade(const BattleOption& upgradeTypeEnum);
  /// Lays its overlays over those that she has.
  void SetMakeUpUpgrade(const IMakeUpUpgrade& upgradeTypeEnum);
  /// Shows its objects, and hides the others of its kind.
  void SetActiveUpgrade(const BattleOption& upgradeTypeEnum);

  Camera& ShootingCamera() const override;
  void PrepareShooting() override { SetRenderCameraInPlace(); }
  std::vector<Renderer*> GetTargetRenderers() const override;
  /// Puts the camera's holder on her head.
  void SetRenderCameraInPlace();

  ChooseBattleFaceTextureDataProvider& FaceTextureDataProvider() override { return faceTextureDataProvider; }
  void SetFaceTextureDataProvider(ChooseBattleFaceTextureDataProvider provider) override {
    faceTextureDataProvider = std::move(provider);
  }

  // Collected by the kinds of their options when she is created.
  Items clothes, hairs, props;
  Ref<CharacterTimelineController> characterTimelineController;
  Ref<Renderer> faceRenderer;
  std::shared_ptr<Material> defaultMaterial;
  Ref<SceneObject> headBone;
  Ref<Camera> shootingCamera;

 private:
  void OnCreate() override;

  Items _chooseBattleObjects;
  ChooseBattleFaceTextureDataProvider faceTextureDataProvider;
};

class MiniGameChooseBattleCharacterHelper {
 public:
  /// Gives her an empty stack of overlays on that face.
  static void SetUp(IMiniGameChooseBattleCharacter& character, Renderer& faceRenderer,
                    std::shared_ptr<Texture> defaultTexture);
};
