#pragma once

#include "game/screens/choose_bar.h"

class Material;
class ToolMakeUpBase;

class EyelinerChooseBar : public UpgradeBarOf<EyelinerUpgrade> {};
class EyeshadowChooseBar : public UpgradeBarOf<EyeshadowUpgrade> {};
class SmallEyeshadowChooseBar : public UpgradeBarOf<SmallEyeShadowUpgrade> {};
class LipstickChooseBar : public UpgradeBarOf<LipstickUpgrade> {};
class GlitterChooseBar : public UpgradeBarOf<GlitterUpgrade> {};

class EyelinerSelectObject : public UpgradeChooseBarButton<EyelinerUpgrade> {};
class EyeshadowSelectObject : public UpgradeChooseBarButton<EyeshadowUpgrade> {};
class SmallEyeshadowSelectObject : public UpgradeChooseBarButton<SmallEyeShadowUpgrade> {};
class GlitterUIObject : public UpgradeChooseBarButton<GlitterUpgrade> {};

/// Shows its lipstick's picture or, for one that has none, tints the image of `setUpObject`.
class LipstickChooseBarButton : public UpgradeChooseBarButton<LipstickUpgrade> {
 public:
  void Describe(Fields& fields) override;
  void Init(int number) override;
  void SetUp() override;

  Ref<Image> textureImage;
};

/// Brings in `tool` with the look that was picked on a bar, or changes its look, and offers undo in the bar's place.
void HandPickToTool(ToolMakeUpBase& tool, const std::shared_ptr<const MakeUpUpgradeBase>& look, const char* barId);

/// The base of the receivers whose bar serves a tool.
template <class Kind>
class MakeUpToolReceiver : public UpgradeChooseBarReceiver<Kind> {
 public:
  /// The last pick, by which the step is scored. It outlives the level.
  static inline UpgradeKind SelectedUpgrade;

  void OnObjectSelected(std::shared_ptr<const Kind> option) override {
    UpgradeChooseBarReceiver<Kind>::OnObjectSelected(option);
    HandPickToTool(Tool(), option, BarId());
    SelectedUpgrade = option;
  }

 private:
  virtual ToolMakeUpBase& Tool() const = 0;
  virtual const char* BarId() const = 0;
};

class EyelinerObjectReceiver : public MakeUpToolReceiver<EyelinerUpgrade> {
 public:
  static constexpr const char* EyelinerChooseBarId = "EyelinerChooseBar";

 private:
  ToolMakeUpBase& Tool() const override;
  const char* BarId() const override { return EyelinerChooseBarId; }
};

class EyeshadowSelectionReceiver : public MakeUpToolReceiver<EyeshadowUpgrade> {
 public:
  static constexpr const char* EyeshadowChooseBarId = "EyeshadowChooseBar";

  void OnObjectSelected(std::shared_ptr<const EyeshadowUpgrade> option) override;

 private:
  ToolMakeUpBase& Tool() const override;
  const char* BarId() const override { return EyeshadowChooseBarId; }
};

class SmallEyeshadowSelectionReceiver : public MakeUpToolReceiver<SmallEyeShadowUpgrade> {
 public:
  static constexpr const char* SmallEyeshadowChooseBarId = "SmallEyeshadowChooseBar";

 private:
  ToolMakeUpBase& Tool() const override;
  const char* BarId() const override { return SmallEyeshadowChooseBarId; }
};

class LipstickChooseBarReceiver : public MakeUpToolReceiver<LipstickUpgrade> {
 public:
  static constexpr const char* LipstickChooseBarId = "LipstickChooseBar";

 private:
  ToolMakeUpBase& Tool() const override;
  const char* BarId() const override { return LipstickChooseBarId; }
};

/// Glitter needs no tool: a pick goes straight onto the face. During its step this also answers the undo button.
class GlitterSelectionReceiver : public UpgradeChooseBarReceiver<GlitterUpgrade> {
 public:
  static constexpr const char* GlitterChooseBarId = "GlitterChooseBar";
  // An undo leaves both as they are.
  static inline UpgradeKind SelectedUpgrade;
  static inline bool IsSelected = false;

  void OnObjectSelected(std::shared_ptr<const GlitterUpgrade> option) override;
  static void SetGlitter(const std::shared_ptr<Texture>& albedo, const std::shared_ptr<Texture>& emission, Color color);
  static void ClearMakeUp();
  /// A copy of `texture`, at the size of the face's own, multiplied by `color`.
  static std::shared_ptr<Texture> GetTexture(const Texture& texture, Color color);

  std::shared_ptr<const GlitterUpgrade> selectedObj;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnGlitterStepEntered(bool entered);
  void OnButtonClicked(const std::string& buttonID);
  void Undo();
};
