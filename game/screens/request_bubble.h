#pragma once

#include "game/screens/reminder.h"
#include "game/treatment/treatment_levels.h"

class Image;

/// Shows, in the bubble, what the client wants of one step.
class BubbleItem : public Component, public IReferenceItem {
 public:
  void SetRequiredType(const LevelStateData*) override {}
};

class ExtentionBubbleItem : public BubbleItem {
 public:
  void Describe(Fields& fields) override;
  void SetRequiredType(const LevelStateData* levelStateData) override;

  Ref<Image> image;
};

class EyeShadowBubbleItem : public BubbleItem {
 public:
  void Describe(Fields& fields) override;
  void SetRequiredType(const LevelStateData* levelStateData) override;

  Ref<Image> eyeShadow;
  Ref<Image> smallEyeShadow;
};

class EyelinerBubbleItem : public BubbleItem {
 public:
  void Describe(Fields& fields) override;
  void SetRequiredType(const LevelStateData* levelStateData) override;

  Ref<Image> eyelinerImage;
};

class LipstickBubbleItem : public BubbleItem {
 public:
  void Describe(Fields& fields) override;
  void SetRequiredType(const LevelStateData* levelStateData) override;

  Ref<Image> lipstickImage;           ///< Takes the look's colour.
  Ref<Image> lipstickMaterialSprite;  ///< Takes its picture.
};

class MascaraBubbleItem : public BubbleItem {
 public:
  void Describe(Fields& fields) override;
  void SetRequiredType(const LevelStateData* levelStateData) override;

  // One of each for every colour that she accepts. An image's parent is what is switched on.
  std::vector<Ref<Image>> images;
  std::vector<Ref<SceneObject>> glitter;
};

struct BubbleItemsData {
  void Describe(Fields& fields);

  VelmoraStates velmoraState = VelmoraStates::None;
  Ref<BubbleItem> bubbleItem;
  int priority = 0;
};

/// What the client asks for: the wish of the level's step with the highest priority, the earlier among equals.
/// It stays upright whatever her head does.
class CharacterBubble : public Component {
 public:
  static constexpr float kPopSeconds = 0.3f;

  void Describe(Fields& fields) override;

  void Init(const TreatmentLevel& levelData);
  void SetOn(float duration);
  void SetOff(float duration);

  std::vector<BubbleItemsData> bubblesItemsData;
  Ref<SceneObject> naturalEyelash;  ///< Shown when no step has an item.
  bool isDummy = false;             ///< It never fills itself.

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override { Owner().SetRotation(_startRotation); }
  std::pair<const BubbleItemsData*, const LevelStateData*> GetBubbleItemsData(const TreatmentLevel& levelData) const;

  Vec3 _startScale{1};
  Quat _startRotation = kNoRotation;
};
