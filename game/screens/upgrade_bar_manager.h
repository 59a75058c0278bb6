#pragma once

#include "framework/ui/element.h"
#include "game/treatment/treatment_levels.h"

class ReferenceReminderUI;

struct UpgradeBarData {
  void Describe(Fields& fields);

  ToolType toolType = ToolType::None;
  Ref<KZ_UISystem_UIElement> uiElement;
};

/// Shows each tool's bar of looks and its reminders when the tools ask; a tool that has none is passed over.
/// It must be enabled before the treatment starts, so it stands outside the screens.
class ToolUpgradeBarManager : public KZ_UISystem_UIElement {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  void ShowTool(ToolType type);
  /// The tool's reminders and the okay button go with its bar.
  void HideTool(ToolType type);
  void HideAllTools();
  /// Null when the tool has no bar.
  const UpgradeBarData* GetUpgradeBar(ToolType type) const;

  void ShowReminderUI(ToolType type);
  void UpdateReminderUI(ToolType type, const UpgradeKind& value);
  void HideReminderUI(ToolType type);

  std::vector<UpgradeBarData> upgradeBars;
  std::vector<Ref<ReferenceReminderUI>> referenceReminderUıs;

 private:
  void OnLevelDataInitialized(const TreatmentLevel& levelData) { _currentLevelData = &levelData; }
  void OnToolStartedControl(ToolType type, bool activated);
  void OnToolStoppedControl(ToolType type, bool activated);
  std::vector<ReferenceReminderUI*> RemindersOf(ToolType type) const;
  const LevelStateData* SettingsOf(ToolType type) const;

  /// Not a copy, since the player's choice of a step changes it. It lasts as long as the tools that lead here.
  const TreatmentLevel* _currentLevelData = nullptr;
};
