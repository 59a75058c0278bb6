#pragma once

#include "platform/data/asset.h"

class Material;
class Sprite;
class Texture;

/// One of the looks or options that a player can pick. Kinds are the same only when they are the same asset.
class UpgradeTypeEnum : public DataAsset {};

using UpgradeKind = std::shared_ptr<const UpgradeTypeEnum>;

/// A strip of extensions. The asset's name is its `index`.
class ExtensionUpgradeType : public UpgradeTypeEnum {
 public:
  void Describe(Fields& fields) override;

  int index = 0;  ///< Its number on the bar.
  std::shared_ptr<Material> material;
  std::shared_ptr<Sprite> image;
};

/// A finished look that rubbing reveals: its texture times its colour.
class MakeUpUpgradeBase : public UpgradeTypeEnum {
 public:
  void Describe(Fields& fields) override;

  std::shared_ptr<Texture> paintTexture;
  Color color = kWhite;
  std::shared_ptr<Texture> emissionTexture;
  Color emissionColor = kBlack;
};

class EyelinerUpgrade : public MakeUpUpgradeBase {};
class GlitterUpgrade : public MakeUpUpgradeBase {};

class ShadeUpgrade : public MakeUpUpgradeBase {
 public:
  void Describe(Fields& fields) override;

  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Sprite> spriteForReminder;
  Color powderColor = kWhite;  ///< On the brush.
};

class EyeshadowUpgrade : public ShadeUpgrade {};
class SmallEyeShadowUpgrade : public ShadeUpgrade {};

class LipstickUpgrade : public MakeUpUpgradeBase {
 public:
  void Describe(Fields& fields) override;

  std::shared_ptr<Material> lipstickTipMaterial;
  std::shared_ptr<Sprite> sprite;
  Color uiColor = kWhite;
};

class MascaraUpgradeType : public UpgradeTypeEnum {
 public:
  void Describe(Fields& fields) override;

  std::shared_ptr<Material> toolMaterial1;
  std::shared_ptr<Material> toolMaterial2;
  Color paintColor = kWhite;
  std::shared_ptr<Texture> paintTexture;  ///< Has the roots at its top, and is multiplied by the colour; optional.
  Color paintColorForBubble = kWhite;     ///< In reminders too.
  bool isMascaraWithGlitters = false;
};

class BrushUpgradeType : public UpgradeTypeEnum {};
class RemoveTweezerUpgradeType : public UpgradeTypeEnum {};
