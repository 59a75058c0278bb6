#pragma once

#include "framework/ui/element.h"
#include "game/common/tool_type.h"
#include "game/screens/choose_button.h"

struct LevelStateData;

/// Something that pictures what the client wants of a step.
class IReferenceItem {
 public:
  /// `levelStateData` is null when the level has no such step.
  virtual void SetRequiredType(const LevelStateData* levelStateData) = 0;

 protected:
  ~IReferenceItem() = default;
};

/// A small panel with the look that the level asks for. This base shows the strip of extensions, and stays away when
/// the level asks for none.
class ReferenceReminderUI : public KZ_UISystem_UIElement, public IReferenceItem {
 public:
  void Describe(Fields& fields) override;
  float Show() override { return isEmpty_ ? 0 : KZ_UISystem_UIElement::Show(); }

  void SetRequiredType(const LevelStateData* levelStateData) override;
  /// The player has begun to work with `value`.
  virtual void UpdateRequiredType(const LevelStateData* /*levelStateData*/, const UpgradeKind& /*value*/) {}

  /// Moves the buttons that offer `targets` to the front of the row, in that order, but behind whatever stands before
  /// them and is not an `OptionButton`.
  template <std::derived_from<IUpgradeGetType> OptionButton>
  void SortUpgradeButtons(const std::vector<UpgradeKind>& targets) const {
    MoveToFront(targets,
                [](const SceneObject& child) -> const IUpgradeGetType* { return child.GetComponent<OptionButton>(); });
  }

  std::vector<ToolType> toolType;  ///< The tools that it appears with.
  Ref<SceneObject> upgradeButtonParent;
  Ref<Image> image;

 protected:
  /// Whether there is `look` to show and an image to show it in. Without a look the panel stays away.
  bool Pictures(const UpgradeKind& look);
  /// An empty panel stays away.
  void SetEmpty(bool isEmpty);

 private:
  using ButtonFinder = const IUpgradeGetType* (*)(const SceneObject&);
  void MoveToFront(const std::vector<UpgradeKind>& targets, ButtonFinder buttonOn) const;

  bool isEmpty_ = false;
};
